#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What `cmake --install` of a build puts where, staged below DESTDIR, and what it refuses.
#   staged_install.sh CMAKE BUILD PREFIX WORK desktop|cli
# PREFIX is the build's configured CMAKE_INSTALL_PREFIX; WORK a scratch folder.
set -euo pipefail

cmake=$1 build=$2 prefix=$3 work=$4 kind=$5

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
stage=$work/stage
DESTDIR=$stage "$cmake" --install "$build" >"$work.log" 2>&1 || {
    cat "$work.log" >&2
    fail "the staged installation failed"
}
rm -f "$work.log"

# Where the program finds its machine-wide settings, by the prefix it is installed under.
case "$prefix" in
/ | /usr) settings=/etc/xdg ;;
/opt/*) settings=/etc$prefix/xdg ;;
*) settings=$prefix/etc/xdg ;;
esac
settings=${settings#/}
key=$settings/Tovr/Numora21/Settings.key

p=${prefix#/}
p=${p:+$p/}
expected=(
    "${p}bin/numora-cli"
    "${p}share/doc/numora/changelog.gz"
    "${p}share/doc/numora/copyright"
    "${p}share/man/man1/numora-cli.1.gz"
)
if [ "$kind" = desktop ]; then
    expected+=(
        "$key"
        "${p}bin/numora"
        "${p}share/applications/org.numora.Numora.desktop"
        "${p}share/icons/hicolor/16x16/apps/numora.png"
        "${p}share/icons/hicolor/32x32/apps/numora.png"
        "${p}share/icons/hicolor/48x48/apps/numora.png"
        "${p}share/icons/hicolor/scalable/apps/numora.svg"
        "${p}share/man/man1/numora.1.gz"
        "${p}share/metainfo/org.numora.Numora.metainfo.xml"
    )
    # The SVG writer in <libdir>/numora, <libdir> as the prefix has it (lib/<multiarch> for /usr).
    module=$(cd "$stage" && find "${p}lib" -path '*/numora/numora-svg.so' 2>/dev/null || true)
    [ -n "$module" ] || fail "no numora/numora-svg.so below ${p}lib"
    expected+=("$module")
fi
# Exactly these files, so no lock file nor anything else is left in the installation.
actual=$(cd "$stage" && find . -type f -o -type l | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
    diff <(echo "$wanted") <(echo "$actual") >&2 || true
    fail "the installation holds other files than these (<) expected ones"
fi

for program in bin/numora-cli $([ "$kind" = desktop ] && echo bin/numora); do
    [ -x "$stage/$p$program" ] || fail "$program is not executable"
done
if [ "$kind" = desktop ]; then
    # "Path" names the folder as the running program sees itself, every link resolved.
    folder=$(realpath -m "$prefix/bin")
    grep -qxF "Path = string \"$folder\"" "$stage/$key" || fail "$key does not name $folder"
    grep -q '^Pref = string "' "$stage/$key" || fail "$key has no Pref"
    grep -qx 'Exec=numora' "$stage/${p}share/applications/org.numora.Numora.desktop" ||
        fail "the desktop entry does not start numora from the PATH"
fi

# Installing only copies files: no install script runs a program but strip (install/strip).
running=$(find "$build" -name cmake_install.cmake -exec grep -h execute_process {} + |
    grep -v 'execute_process(COMMAND "[^"]*strip" ' || true)
[ -z "$running" ] || fail "the install scripts run programs: $running"

# The key cannot follow the files to another prefix, so another one is refused, whole.
if [ "$kind" = desktop ]; then
    if "$cmake" --install "$build" --prefix "$work/elsewhere" >"$work.log" 2>&1; then
        fail "an installation into another prefix than $prefix was not refused"
    fi
    grep -q -- "-DCMAKE_INSTALL_PREFIX=PREFIX" "$work.log" || {
        cat "$work.log" >&2
        fail "the refusal gives no reason"
    }
    [ ! -e "$work/elsewhere" ] || fail "the refused installation copied files"
    rm -f "$work.log"
fi
echo "PASS"
