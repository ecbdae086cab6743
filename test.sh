#!/usr/bin/env bash
# Installs what is missing, builds Numora with its tests, and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --bench
build=${NUMORA_BUILD_DIR:-build/test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMORA_TESTS=ON -DNUMORA_BENCH=ON
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)"
