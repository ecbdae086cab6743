#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes the Debian package of a build configured for /usr (scratch_build.sh) as a packager
# does, and checks it: its fields, its files, its settings key, and what lintian says of it (no
# error; anything else is printed).
#   package.sh BUILD CPACK VERSION
set -euo pipefail

build=$1 cpack=$2 version=$3
work=$build/package_check

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
rm -f "$build"/numora_*.deb
(cd "$build" && "$cpack" -G DEB >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log" >&2
    fail "cpack failed"
}
deb=$build/numora_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "cpack made no $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = numora ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Section)" = math ] || fail "Section is $(field Section)"
for library in libc6 libqt6widgets6 libqt6svg6 libstdc++6; do
    field Depends | grep -q "\b$library\b" || fail "Depends lacks $library: $(field Depends)"
done

key=etc/xdg/Tovr/Numora21/Settings.key
control=$work/control
rm -rf "$control"
dpkg-deb -e "$deb" "$control"
[ "$(cat "$control/conffiles")" = "/$key" ] || fail "conffiles: $(cat "$control/conffiles")"

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }' | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort)
wanted=$(LC_ALL=C sort <<EOF_FILES
$key
usr/bin/numora
usr/bin/numora-cli
usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/numora/numora-svg.so
usr/share/applications/org.numora.Numora.desktop
usr/share/doc/numora/changelog.gz
usr/share/doc/numora/copyright
usr/share/icons/hicolor/16x16/apps/numora.png
usr/share/icons/hicolor/32x32/apps/numora.png
usr/share/icons/hicolor/48x48/apps/numora.png
usr/share/icons/hicolor/scalable/apps/numora.svg
usr/share/man/man1/numora-cli.1.gz
usr/share/man/man1/numora.1.gz
usr/share/metainfo/org.numora.Numora.metainfo.xml
EOF_FILES
)
if [ "$files" != "$wanted" ]; then
    diff <(echo "$wanted") <(echo "$files") >&2 || true
    fail "the package holds other files than these (<) expected ones"
fi

root=$work/root
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
grep -qxF 'Path = string "/usr/bin"' "$root/$key" || fail "the settings key does not name /usr/bin"
[ "$(zcat "$root/usr/share/doc/numora/changelog.gz" | head -n 1)" = \
    "numora ($version) unstable; urgency=medium" ] || fail "the changelog does not begin with $version"
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree failed"
fi

if command -v lintian >/dev/null 2>&1; then
    lintian "$deb" >"$work/lintian.log" 2>&1 || true
    cat "$work/lintian.log"
    ! grep -q '^E: ' "$work/lintian.log" || fail "lintian reports errors"
else
    echo "lintian is not installed: the package was not checked by it"
fi
echo "PASS: $(basename "$deb")"
