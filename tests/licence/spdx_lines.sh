#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Every source, script and build file the repository tracks names its licence in one of its
# first three lines. Data the tests and the fuzzers read is left as it is.
# usage: spdx_lines.sh SOURCE_FOLDER
set -euo pipefail
cd "$1"
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "SKIP: not a git checkout"
    exit 77
fi
missing=0
while IFS= read -r file; do
    [ -f "$file" ] && [ ! -L "$file" ] || continue
    case "$file" in
        fuzz/seeds/* | tests/cli/golden/* | tests/cli/data/*) continue ;;
        *.cpp | *.h | *.c | *.inc | *.sh | *.py | *.cmake | *.supp | *.1 | *.html | *.html.in) ;;
        */CMakeLists.txt | CMakeLists.txt | .clang-format | .gitignore | .ci/run) ;;
        *) head -c 2 "$file" | grep -q '^#!' || continue ;;
    esac
    if ! head -n 3 "$file" | grep -q 'SPDX-License-Identifier: MIT'; then
        echo "no SPDX-License-Identifier line: $file"
        missing=1
    fi
done < <(git ls-files)
exit "$missing"
