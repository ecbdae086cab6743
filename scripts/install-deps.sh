#!/usr/bin/env bash
# Installs the Debian packages that building and testing Numora need, when they are missing.
# Usage: scripts/install-deps.sh [--fuzz] [--bench]
set -euo pipefail

packages=(g++ cmake ninja-build libgtest-dev libgmock-dev groff-base qt6-base-dev fonts-dejavu-core)
packages+=(xvfb xdotool x11-utils)  # the end-to-end test: an X server, typing, display checks
for arg in "$@"; do
    case "$arg" in
        --fuzz) packages+=(clang libclang-rt-14-dev) ;;
        --bench) packages+=(libbenchmark-dev libmuparser-dev libeigen3-dev libx11-dev speedcrunch) ;;
        *) echo "install-deps.sh: unknown option $arg" >&2; exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "install-deps.sh: missing packages (${missing[*]}) and no sudo to install them" >&2
    exit 1
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
