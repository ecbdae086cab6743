#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs one golden file through numora-cli: run_golden.sh CLI FILE.
#   $ ARGS   starts a case: numora-cli's arguments, split as a shell splits them ("$" alone: none)
#   < TEXT   a line of standard input
#   << PATH  standard input is the file PATH (relative to the repository), not < lines
#   >> PATH  standard output goes to PATH, or is closed for "closed"; no > lines then
#   > TEXT   an expected line of standard output, in order (">" alone: an empty line)
#   ! TEXT   an expected line of standard error, in order ("!" alone: an empty line); a case
#            without one expects nothing on standard error
#   ? N      the expected exit status (default 0)
#   # ...    a comment; blank lines end a case
# A file that yields no case fails.
set -u
cli=$1
file=$2
cases=0
failures=0
args="" stdin="" stdin_file="" stdout_to="" expected="" expected_err="" status=0 in_case=0
line_no=0 case_line=0
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# numora-cli with the case's arguments and standard output; standard error goes to $errors.
run_cli() {
    case "$stdout_to" in
        '') "$cli" "$@" 2>"$errors" ;;
        closed) "$cli" "$@" 2>"$errors" >&- ;;
        *) "$cli" "$@" 2>"$errors" >"$stdout_to" ;;
    esac
}

run_case() {
    [ "$in_case" -eq 1 ] || return 0
    cases=$((cases + 1))
    local actual actual_status actual_err
    eval "set -- $args"
    if [ -n "$stdin_file" ]; then
        actual=$(run_cli "$@" <"$stdin_file"; echo "~$?")
    else
        actual=$(printf '%s' "$stdin" | run_cli "$@"; echo "~$?")
    fi
    actual_status=${actual##*~}
    actual=${actual%~*}
    actual_err=$(cat "$errors"; echo "~")
    actual_err=${actual_err%'~'}
    if [ "$actual" != "$expected" ] || [ "$actual_status" != "$status" ] ||
        [ "$actual_err" != "$expected_err" ]; then
        failures=$((failures + 1))
        echo "FAIL $file:$case_line: numora-cli $args"
        echo "--- expected (exit $status)"; printf '%s' "$expected"
        echo "--- expected on standard error"; printf '%s' "$expected_err"
        echo "--- actual (exit $actual_status)"; printf '%s' "$actual"
        echo "--- actual on standard error"; printf '%s' "$actual_err"
    fi
    args="" stdin="" stdin_file="" stdout_to="" expected="" expected_err="" status=0 in_case=0
}

while IFS= read -r line || [ -n "$line" ]; do
    line_no=$((line_no + 1))
    line=${line%$'\r'}
    case "$line" in
        '$ '*) run_case; args=${line#'$ '}; in_case=1; case_line=$line_no ;;
        '$') run_case; args=""; in_case=1; case_line=$line_no ;;
        '<< '*) stdin_file=${line#'<< '} ;;
        '>> '*) stdout_to=${line#'>> '} ;;
        '< '*) stdin+="${line#'< '}"$'\n' ;;
        '<') stdin+=$'\n' ;;
        '> '*) expected+="${line#'> '}"$'\n' ;;
        '>') expected+=$'\n' ;;
        '! '*) expected_err+="${line#'! '}"$'\n' ;;
        '!') expected_err+=$'\n' ;;
        '? '*) status=${line#'? '} ;;
        '#'*) ;;
        '') run_case ;;
        *) echo "$file:$line_no: unrecognised line: $line"; exit 1 ;;
    esac
done < "$file"
run_case

echo "$file: $cases cases, $failures failed"
[ "$cases" -gt 0 ] || { echo "$file: no case found"; exit 1; }
[ "$failures" -eq 0 ]
