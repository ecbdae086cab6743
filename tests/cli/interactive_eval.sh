#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# numora-cli eval at a terminal, driven as a person would: keys typed into a tmux pane, and the
# pane's screen read back. interactive_eval.sh CLI EDITING, EDITING being ON when numora-cli was
# built with libedit (then editing, Up, Tab and the history across runs are tried too).
set -u
cli=$1
editing=$2
work=$(mktemp -d)
run=0
failures=0 checks=0

# Each run of eval has a tmux server of its own.
pane() { tmux -S "$work/tmux-$run" -f /dev/null "$@"; }
# The screen, wrapped lines joined, without the blanks at their ends.
screen() { pane capture-pane -p -J 2>/dev/null | sed 's/ *$//'; }
cleanup() {
    for run in $(seq "$run"); do
        pane kill-server 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    failures=$((failures + 1))
    echo "FAIL: $1"
    echo "--- the screen:"
    screen
    echo "---"
}

# numora-cli eval in a fresh pane, with a home and a state folder of the test's own; the pane
# stays after it ends, showing its exit status.
start_eval() {
    run=$((run + 1))
    pane new-session -d -x 250 -y 50 \
        "env -i HOME='$work/home' XDG_STATE_HOME='$work/state' TERM=screen '$cli' eval --radians;
         echo \"exit status \$?\"; sleep 600"
}

# Waits until the last lines of the screen (empty ones at its end left out) match the extended
# regular expressions given, each a line whole.
see() {
    checks=$((checks + 1))
    local lines end k matched pattern
    for _ in $(seq 400); do
        mapfile -t lines < <(screen)
        end=${#lines[@]}
        while [ "$end" -gt 0 ] && [ -z "${lines[end - 1]}" ]; do
            end=$((end - 1))
        done
        k=$((end - $#)) matched=$([ "$k" -ge 0 ] && echo 1 || echo 0)
        for pattern in "$@"; do
            [ "$matched" -eq 1 ] && [[ ${lines[k]} =~ ^${pattern}$ ]] || matched=0
            k=$((k + 1))
        done
        [ "$matched" -eq 1 ] && return 0
        sleep 0.05
    done
    fail "the screen does not end with: $*"
    return 1
}

# Waits until the screen shows the text anywhere.
see_text() {
    checks=$((checks + 1))
    for _ in $(seq 400); do
        screen | grep -qF -- "$1" && return 0
        sleep 0.05
    done
    fail "no '$1' on the screen"
    return 1
}

# The text as an extended regular expression that matches it alone.
literal() { printf '%s' "$1" | sed 's/[][()*^+.?{}|\\$]/\\&/g'; }

keys() { pane send-keys "$@"; }
# Literal text, as typed.
text() { pane send-keys -l -- "$1"; }

# A slow integral (about three seconds here) and a slow root search, to be cancelled.
slow_integ='integ(sin(1/@x^2)*@x*exp(sin(@x))*cos(cos(cos(@x)))*sqrt(abs(sin(@x)))*tanh(cosh(sin(@x)))*atan(sin(@x))*log(2+sin(@x))*pow(2,sin(@x))*sinh(cos(@x))*exp(cos(sin(@x)))*acos(sin(@x)/2)*asin(cos(@x)/3)*1i,1e-9,100)'
slow_root='root(sin(1e6*@x)+1.000001,0,1e3)'

start_eval
see 'numora>'

if [ "$editing" = ON ]; then
    # Editing: the cursor moved back, a character put in before the last.
    text '23'; keys Left; text '+'; keys Enter
    see 'numora> 2\+3' '5' 'numora>'
    # Up brings the line back to be changed.
    keys Up
    see 'numora> 2\+3'
    keys BSpace; text '4'; keys Enter
    see 'numora> 2\+4' '6' 'numora>'
    # Tab completes a function with its parenthesis, and a variable; several candidates are
    # listed, and the line stays as it was.
    text 'sq'; keys Tab
    see 'numora> sqrt\('
    text '16)'; keys Enter
    see 'numora> sqrt\(16\)' '4' 'numora>'
    text 'radius=3'; keys Enter
    see 'numora> radius=3' '3' 'numora>'
    text 'rad'; keys Tab
    see 'numora> radius'
    text '*2'; keys Enter
    see 'numora> radius\*2' '6' 'numora>'
    text 'p'; keys Tab
    see 'numora> p' 'PI  pmt\(  pow\(  pv\(' 'numora> p'
    keys C-u
    see 'numora>'
fi

# Ctrl-C drops the line being typed; the next line is evaluated alone.
text '123'
see 'numora> 123'
keys C-c
see 'numora> 123\^C' 'numora>'
text '7'; keys Enter
see 'numora> 123\^C' 'numora> 7' '7' 'numora>'

# Ctrl-C while integ and root run cancels them: their line fails, and eval goes on.
slow_integ_line="numora> $(literal "$slow_integ")"
text "$slow_integ"; keys Enter
see "$slow_integ_line" 'Integration Progress/Cancel [0-9]+%'
keys C-c
see "$slow_integ_line" '(\^C)?error 2427 at [0-9]+: Integration manually canceled\.' 'numora>'
text "$slow_root"; keys Enter
see "numora> $(literal "$slow_root")" 'Root Function Progress/Cancel [0-9]+%'
keys C-c
see '(\^C)?error 2454 at [0-9]+: Root finding process manually canceled\.' 'numora>'
text '1+1'; keys Enter
see 'numora> 1\+1' '2' 'numora>'

# Ctrl-D ends, with the status of a run in which lines failed.
keys C-d
see 'numora>( \^D)?' 'exit status 1'

if [ "$editing" = ON ]; then
    # The history is kept for the next run, only its owner may read it, and Up recalls it.
    history="$work/state/numora/eval_history"
    expected=$(printf '%s\n' '2+3' '2+4' 'sqrt(16)' 'radius=3' 'radius*2' '7' "$slow_integ" \
        "$slow_root" '1+1')
    checks=$((checks + 1))
    [ "$(cat "$history" 2>/dev/null)" = "$expected" ] ||
        fail "the history file holds: $(cat "$history" 2>&1)"
    checks=$((checks + 1))
    [ "$(stat -c %a "$history")" = 600 ] || fail "the history file's mode is $(stat -c %a "$history")"
    start_eval
    see 'numora>'
    keys Up
    see 'numora> 1\+1'
    keys Up Up
    see "$slow_integ_line"
    keys C-u C-d
    see 'numora>( \^D)?' 'exit status 0'
fi

echo "numora-cli eval at a terminal: $checks checks, $failures failed"
[ "$failures" -eq 0 ]
