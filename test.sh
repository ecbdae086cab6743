#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what the tests need when it is missing, builds Numora with its tests (not the
# benchmarks), and runs every test through CTest: the window tests on Qt's offscreen platform,
# the end-to-end sessions of the installed program under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
build=${NUMORA_BUILD_DIR:-build/test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMORA_TESTS=ON -DNUMORA_BENCH=OFF
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
