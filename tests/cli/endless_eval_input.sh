#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# numora-cli eval on input without end (/dev/zero: one line of NULs that never ends) answers
# that line as soon as it is longer than an expression may be, and reads on without storing it:
# endless_eval_input.sh CLI. The minute allowed is only a guard against hanging.
set -u
cli=$1
out=$(mktemp)
"$cli" eval </dev/zero >"$out" 2>/dev/null &
pid=$!
for _ in $(seq 600); do
    [ -s "$out" ] && break
    sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
first=$(head -n 1 "$out")
rm -f "$out"
expected="error -1 at -1: Too Many Characters Input"
if [ "$first" != "$expected" ]; then
    echo "FAIL: numora-cli eval </dev/zero printed '$first', not '$expected'"
    exit 1
fi
echo "numora-cli eval </dev/zero: answered while its input went on"
