#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the terminal examples of a manual page or a help topic and compares what they print:
# check_cli_examples.sh CLI PAGE. Each .EX ... .EE block of a manual page, and each
# <pre class="cli-session"> ... </pre> block of a topic, is a terminal session in a fresh folder
# with CLI's folder first on the PATH: "$ " starts a command, "> " continues it (a
# here-document), and the lines up to the next command are what it prints on standard output
# and standard error together.
set -u
cli=$1
page=$2
cli_folder=$(cd "$(dirname "$cli")" && pwd)
html=0
case "$page" in *.html) html=1 ;; esac
blocks=0 commands=0 failures=0

# The escapes the page uses for characters that roff or HTML would otherwise change.
unescape() {
    local text=$1
    if [ "$html" -eq 1 ]; then
        text=${text//&lt;/<}
        text=${text//&gt;/>}
        text=${text//&quot;/\"}
        text=${text//&amp;/\&}
        printf '%s' "$text"
        return
    fi
    text=${text//\\-/-}
    text=${text//\\(aq/\'}
    text=${text//\\(dq/\"}
    text=${text//\\(ha/^}
    text=${text//\\(ti/\~}
    text=${text//\\&/}
    text=${text//\\e/\\}
    printf '%s' "$text"
}

session="" command="" expected="" where="" line_no=0 in_block=0

run_command() {
    [ -n "$command" ] || return 0
    commands=$((commands + 1))
    local actual
    actual=$(cd "$session" && PATH="$cli_folder:$PATH" bash -c "$command" 2>&1; printf '~')
    actual=${actual%'~'}
    if [ "$actual" != "$expected" ]; then
        failures=$((failures + 1))
        echo "FAIL $page:$where: $command"
        echo "--- expected"; printf '%s' "$expected"
        echo "--- actual"; printf '%s' "$actual"
    fi
    command="" expected=""
}

while IFS= read -r raw || [ -n "$raw" ]; do
    line_no=$((line_no + 1))
    case "$raw" in
        .EX | '<pre class="cli-session">')
            in_block=1 blocks=$((blocks + 1))
            session=$(mktemp -d)
            continue ;;
        .EE | '</pre>')
            run_command
            rm -rf "$session"
            in_block=0
            continue ;;
    esac
    [ "$in_block" -eq 1 ] || continue
    line=$(unescape "$raw")
    case "$line" in
        '$ '*) run_command; command=${line#'$ '}; where=$line_no ;;
        '> '*) command+=$'\n'"${line#'> '}" ;;
        *) expected+="$line"$'\n' ;;
    esac
done < "$page"

echo "$page: $blocks sessions, $commands commands, $failures failed"
[ "$commands" -gt 0 ] || { echo "$page: no example found"; exit 1; }
[ "$failures" -eq 0 ]
