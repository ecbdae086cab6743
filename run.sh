#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Numora in Release, installs it into the user's own prefix
# (~/.local, or PREFIX) and starts the calculator window. Without a display it starts the
# interactive numora-cli eval instead, with the arguments given here. Everything but the
# program's own output goes to standard error, so answers can be piped:
#   printf '2+3\n' | ./run.sh
set -euo pipefail
prefix=$(realpath -m "${PREFIX:-${HOME:?}/.local}")
cd "$(dirname "$0")"
build=build/release
{
    scripts/install-deps.sh
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DNUMORA_TESTS=OFF \
        -DCMAKE_INSTALL_PREFIX="$prefix"
    cmake --build "$build"
    cmake --install "$build"
} </dev/null >&2
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are empty), so numora-cli eval" \
        "instead of the window" >&2
    exec "$prefix/bin/numora-cli" eval "$@"
fi
exec "$prefix/bin/numora"
