#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# numora's own options, run without a display: each case is the arguments, the exit status and
# the first line expected on standard output or standard error.
#   command_line.sh PROGRAM VERSION
set -uo pipefail

program=$1
version=$2
failures=0

expect() {  # STATUS STREAM FIRST-LINE ARGUMENT...
    local status=$1 stream=$2 line=$3
    shift 3
    local out err actual=0
    out=$(mktemp) err=$(mktemp)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$out" 2>"$err" ||
        actual=$?
    local first
    first=$(head -n 1 "$([ "$stream" = out ] && echo "$out" || echo "$err")")
    if [ "$actual" -ne "$status" ] || [ "$first" != "$line" ]; then
        echo "FAIL: numora $*: exit $actual, first line '$first';" \
            "expected exit $status, '$line' on standard $stream" >&2
        failures=$((failures + 1))
    fi
    rm -f "$out" "$err"
}

usage="usage: numora [--version | --help] [QT-OPTION]..."
expect 0 out "numora $version" --version
expect 0 out "$usage" --help
expect 0 out "$usage" -h
# Qt's options, with their values, come before ours and are left to Qt.
expect 0 out "numora $version" -style fusion -reverse --platform=offscreen --version
expect 2 err "numora: unknown option --verbose" --verbose
expect 2 err "numora: unknown option -x" -x --version
expect 2 err "numora: unexpected argument file.txt" file.txt
expect 2 err "numora: a value is missing after -session" -session
expect 2 err "numora: unknown option -reverse=1" -reverse=1
# Standard output that cannot be written is a failure, not a silent success.
if [ -w /dev/full ]; then
    status=0
    env -u DISPLAY "$program" --version >/dev/full 2>/dev/null || status=$?
    if [ "$status" -ne 1 ]; then
        echo "FAIL: numora --version into /dev/full: exit $status, expected 1" >&2
        failures=$((failures + 1))
    fi
fi
[ "$failures" -eq 0 ] || exit 1
echo "PASS"
