#!/usr/bin/env bash
# Installs what is missing, builds Numora in Release, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMORA_TESTS=OFF >/dev/null
cmake --build "$build"
exec "$build/cli/numora-cli" eval "$@"
