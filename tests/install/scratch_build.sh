#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A Release build of the programs alone, as a packager makes it, in a folder of its own that is
# kept, so that a later run only rebuilds what changed.
#   scratch_build.sh SOURCE BUILD CMAKE GENERATOR CXX [-DOPTION=VALUE]...
set -euo pipefail

source=$1 build=$2 cmake=$3 generator=$4 cxx=$5
shift 5

# Half the cores, at most 4: the other tests run beside it.
jobs=$((($(nproc) + 1) / 2))
[ "$jobs" -le 4 ] || jobs=4
mkdir -p "$build"
log=$build/scratch_build.log
if ! { "$cmake" -S "$source" -B "$build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_BUILD_TYPE=Release -DNUMORA_TESTS=OFF "$@" &&
    "$cmake" --build "$build" -j "$jobs"; } >"$log" 2>&1; then
    cat "$log" >&2
    echo "FAIL: the build in $build failed" >&2
    exit 1
fi
echo "PASS: built in $build"
