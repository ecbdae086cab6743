#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages that building and testing Numora need, when they are missing.
# Usage: scripts/install-deps.sh [--fuzz] [--bench]
set -euo pipefail

packages=(g++ cmake ninja-build libgtest-dev libgmock-dev groff-base qt6-base-dev)
# The window tests' fonts: Noto Sans Mono, which Qt does not call fixed-pitch though its
# characters share one width, as the desktop's fixed font, and DejaVu's families besides.
packages+=(fonts-dejavu-core fonts-noto-mono)
packages+=(dpkg-dev lintian appstream desktop-file-utils)  # the package and its validators
packages+=(libedit-dev)             # numora-cli eval's line editing, history and completion
packages+=(tmux)                    # the test that types into numora-cli eval at a terminal
packages+=(xvfb xdotool x11-utils)  # the end-to-end test: an X server, typing, display checks
packages+=(locales)                 # the locale test: a locale with a decimal comma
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
# The locale test needs a locale with a decimal comma.
locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8' && missing_locale=0 || missing_locale=1
[ ${#missing[@]} -eq 0 ] && [ "$missing_locale" -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "install-deps.sh: packages (${missing[*]}) or the locale missing, and no sudo" >&2
    exit 1
fi
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
fi
if [ "$missing_locale" -eq 1 ]; then
    echo "Generating the locale de_DE.UTF-8"
    "${as_root[@]}" localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
