#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End-to-end sessions of the desktop program under Xvfb, typed with xdotool, started as the
# desktop's menu starts it: by the Exec line of the desktop entry ENTRY, with PREFIX/bin first
# on the PATH. PREFIX holds bin/numora and its machine-wide settings: an installation, or a
# build folder.
#   end_to_end.sh close PREFIX ENTRY   types lines, closes with Esc, checks the data files
#   end_to_end.sh kill PREFIX ENTRY    kill -9 after an evaluation, checks the files survived,
#                                      then starts again on them
#   end_to_end.sh cancel PREFIX ENTRY  Esc in the progress window of a long integ, with no window
#                                      manager to give it the focus; then the main window takes
#                                      typing again
#   end_to_end.sh second PREFIX ENTRY  a second start raises the first window and ends; the first
#                                      keeps every line; with the lock held by a program that
#                                      does not answer, a box and exit 1, and nothing written
#   end_to_end.sh signals PREFIX ENTRY SIGHUP and SIGINT save and end; a signal during a long
#                                      integ cancels it, saves and ends at once
#   end_to_end.sh position PREFIX ENTRY a saved position off every screen opens the window
#                                      centred; one on the screen opens it there
# Exits 77 (skipped) only when no X server can be started here.
set -euo pipefail

mode=$1
prefix=$2
entry=$3

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Bytes as hex pairs separated by blanks ("0d 0a" for CR LF), of a file or of standard input.
hex() { od -An -v -tx1 "$@" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

expect_text_file() {  # FILE, then its lines without line ends
    local expected="" line
    for line in "${@:2}"; do expected+="$line"$'\r\n'; done
    [ -f "$1" ] || fail "$1 was not written"
    [ "$(hex "$1")" = "$(printf '%s' "$expected" | hex)" ] ||
        fail "$1 holds $(hex "$1"), expected $(printf '%s' "$expected" | hex)"
}

# The first doubles of the variable-values file (real parts of slots 0, 1, ...), as hex bytes.
expect_first_values() {  # FILE, then the expected 8-byte little-endian groups
    local expected="${*:2}" actual
    [ -f "$1" ] || fail "$1 was not written"
    actual=$(hex -N"$((8 * ($# - 1)))" "$1")
    [ "$actual" = "$expected" ] || fail "$1 begins with $actual, expected $expected"
}

# The first lines of the variable-names file, and that it has the 20 lines of all slots.
expect_names() {  # FILE, then the names of the first slots
    local file=$1
    shift
    [ -f "$file" ] || fail "$file was not written"
    [ "$(wc -l <"$file")" -eq 20 ] || fail "$file has $(wc -l <"$file") lines, expected 20"
    local i=1 name
    for name in "$@"; do
        [ "$(sed -n "${i}p" "$file")" = "$name"$'\r' ] || fail "line $i of $file is not $name"
        i=$((i + 1))
    done
}

if ! command -v Xvfb >/dev/null 2>&1; then
    echo "SKIP: Xvfb is not installed" >&2
    exit 77
fi
for tool in xdotool xdpyinfo; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is not installed"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/numora-end-to-end.XXXXXX")
xvfb_pid=""
program_pid=""
cleanup() {
    if [ -n "$program_pid" ]; then kill -9 "$program_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display itself, so parallel tests do not collide.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && DISPLAY=":$(cat "$work/display")" xdpyinfo >/dev/null 2>&1 && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
done
if ! [ -s "$work/display" ] || ! DISPLAY=":$(cat "$work/display")" xdpyinfo >/dev/null 2>&1; then
    echo "SKIP: no X server could be started here:" >&2
    cat "$work/xvfb.log" >&2
    exit 77
fi
export DISPLAY=":$(cat "$work/display")"

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=xcb NO_AT_BRIDGE=1
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
data=$XDG_DATA_HOME/Numora

# Starts the entry's command in the background; its process id is in $!.
run_entry() {
    # The entry's command has no field codes or quotes: it is split into words as it stands.
    local command
    command=$(sed -n 's/^Exec=//p' "$entry")
    [ -n "$command" ] || fail "$entry has no Exec line"
    # shellcheck disable=SC2086
    PATH="$prefix/bin:$PATH" $command >>"$work/program.log" 2>&1 &
}

window=""
start_program() {
    run_entry
    program_pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1) ||
        { cat "$work/program.log" >&2; fail "no window appeared"; }
    xdotool windowfocus --sync "$window"
}

# Waits for the process to end and sets $status to its exit status.
wait_for_end() {  # PID SECONDS
    timeout "$2" tail -s 0.05 --pid="$1" -f /dev/null || fail "process $1 did not end in $2 s"
    status=0
    wait "$1" || status=$?
}

# What a settings key file holds for one preference string, as the program writes it.
write_user_key() {  # PREF
    mkdir -p "$XDG_CONFIG_HOME/Tovr/Numora21"
    printf 'Pref = string "%s"\nInstalled = number 1\n' "$1" \
        >"$XDG_CONFIG_HOME/Tovr/Numora21/Settings.key"
}

# The answered expression stays in the box, as it does for a person, who types over it.
type_line() {
    xdotool key ctrl+a
    xdotool type --delay 25 "$1"
    xdotool key Return
}

# Esc closes the window as Exit does; the program must end by itself, successfully.
close_program() {
    xdotool key Escape
    wait_for_end "$program_pid" 30
    program_pid=""
    [ "$status" -eq 0 ] || { cat "$work/program.log" >&2; fail "the program ended with $status"; }
}

# Sends the signal to the program, which must save and end successfully within the seconds.
signal_program() {  # SIGNAL SECONDS
    kill -s "$1" "$program_pid"
    wait_for_end "$program_pid" "$2"
    program_pid=""
    [ "$status" -eq 0 ] || { cat "$work/program.log" >&2; fail "$1: the program ended with $status"; }
}

# Types a long integ, in radians, and waits for its progress window.
start_long_integ() {
    xdotool key alt+r
    sleep 0.5
    xdotool key ctrl+a
    xdotool type --delay 25 "integ(sin(1/(@x+0.0001))*exp(-@x),0,10000)"
    xdotool key Return
    timeout 30 xdotool search --sync --onlyvisible --name "Integration Progress/Cancel" \
        >/dev/null || fail "no progress window appeared"
}

# The window's place and size on the screen: sets X, Y, WIDTH and HEIGHT.
window_geometry() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
}

# IEEE doubles, little-endian.
seven="00 00 00 00 00 00 1c 40"
forty_two="00 00 00 00 00 00 45 40"
forty_three="00 00 00 00 00 80 45 40"

case "$mode" in
close)
    start_program
    type_line "2+3"
    type_line "x = 7"
    type_line "x*6"
    close_program
    expect_text_file "$data/Numora.inp" "2+3" "x = 7" "x*6"
    expect_names "$data/Numora.uvn" "x"
    expect_first_values "$data/Numora.uvv" "$seven"
    key=$XDG_CONFIG_HOME/Tovr/Numora21/Settings.key
    grep -qx 'Installed = number 1' "$key" || fail "$key was not created for the user"
    ;;
kill)
    start_program
    type_line "y = 6*7"
    sleep 3
    kill -9 "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
    expect_text_file "$data/Numora.inp" "y = 6*7"
    expect_names "$data/Numora.uvn" "y"
    expect_first_values "$data/Numora.uvv" "$forty_two"
    # The next start reads them back: z is computed from the y of the killed session.
    start_program
    type_line "z = y + 1"
    close_program
    expect_text_file "$data/Numora.inp" "y = 6*7" "z = y + 1"
    expect_names "$data/Numora.uvn" "z" "y"
    expect_first_values "$data/Numora.uvv" "$forty_three" "$forty_two"
    ;;
cancel)
    start_program
    start_long_integ
    xdotool key Escape
    # Keys typed before the computation has looked at Cancel would still go to its window.
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "Integration Progress/Cancel" >/dev/null || break
        sleep 0.1
    done
    type_line "2+3"
    close_program
    expect_text_file "$data/Numora.inp" "2+3"
    ;;
second)
    start_program
    first=$window
    type_line "x1 = 11"
    type_line "x2 = 22"
    sleep 1.5  # saved, so that a second window's saves would have had something to overwrite
    # The focus elsewhere, so that the first window's getting it back shows.
    xdotool windowfocus --sync "$(xwininfo -root | awk '/Window id:/ { print $4 }')"
    run_entry
    second_pid=$!
    wait_for_end "$second_pid" 10
    [ "$status" -eq 0 ] || fail "the second start ended with $status"
    for _ in $(seq 50); do
        [ "$(xdotool getwindowfocus)" = "$first" ] && break
        sleep 0.1
    done
    [ "$(xdotool getwindowfocus)" = "$first" ] || fail "the first window did not get the focus"
    type_line "x3 = 33"
    close_program
    expect_text_file "$data/Numora.inp" "x1 = 11" "x2 = 22" "x3 = 33"
    expect_names "$data/Numora.uvn" "x3" "x2" "x1"

    # A holder of the lock that does not answer: a box, exit 1, nothing written.
    rm -rf "$data" "$XDG_CONFIG_HOME"
    mkdir -p "$data"
    # shellcheck disable=SC2016
    sh -c 'exec 9>>"$1"; flock 9; echo $$ >"$1"; exec sleep 60' sh "$data/Numora.lock" &
    holder=$!
    for _ in $(seq 50); do [ -s "$data/Numora.lock" ] && break; sleep 0.1; done
    run_entry
    program_pid=$!
    timeout 10 xdotool search --sync --onlyvisible --pid "$program_pid" --name '^Error$' \
        >/dev/null || fail "no box told that the running program does not answer"
    xdotool key Return
    wait_for_end "$program_pid" 10
    program_pid=""
    kill "$holder"
    [ "$status" -eq 1 ] || fail "a start that nobody answered ended with $status"
    [ "$(ls -A "$data")" = "Numora.lock" ] || fail "the data folder holds $(ls -A "$data")"
    [ ! -e "$XDG_CONFIG_HOME" ] || fail "the per-user key was written"

    # Two starts at once: one window; the other start ends with 0.
    run_entry
    one=$!
    run_entry
    other=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name -- '-- Numora --' | head -n 1) ||
        fail "no window appeared for two starts at once"
    program_pid=$(xdotool getwindowpid "$window")
    ended=$one
    [ "$program_pid" = "$one" ] && ended=$other
    wait_for_end "$ended" 10
    [ "$status" -eq 0 ] || fail "the second of two starts at once ended with $status"
    [ "$(xdotool search --onlyvisible --name -- '-- Numora --' | wc -l)" -eq 1 ] ||
        fail "two starts at once opened two windows"
    xdotool windowfocus --sync "$window"
    close_program
    ;;
signals)
    for signal in HUP INT; do
        rm -rf "$data"
        start_program
        type_line "k$signal = 5"
        sleep 0.2
        signal_program "$signal" 10
        expect_text_file "$data/Numora.inp" "k$signal = 5"
        expect_names "$data/Numora.uvn" "k$signal"
    done
    # During a computation: it is cancelled as by its Cancel button, then the save and the end.
    rm -rf "$data"
    start_program
    type_line "before = 1"
    start_long_integ
    sent=$(date +%s%N)
    signal_program TERM 10
    took=$((($(date +%s%N) - sent) / 1000000))
    echo "ended ${took} ms after the signal, during integ"
    [ "$took" -lt 3000 ] || fail "the program ended ${took} ms after the signal"
    expect_text_file "$data/Numora.inp" "before = 1"
    ;;
position)
    # A position off every screen: the window opens centred on the screen instead.
    write_user_key "0015100000000-999-9992"
    start_program
    window_geometry
    centre_x=$((X + WIDTH / 2))
    centre_y=$((Y + HEIGHT / 2))
    { [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ "$((centre_x - 640))" -le 40 ] &&
        [ "$((640 - centre_x))" -le 40 ] && [ "$((centre_y - 512))" -le 60 ] &&
        [ "$((512 - centre_y))" -le 60 ]; } ||
        fail "the window opened at $X,$Y (${WIDTH}x$HEIGHT), not centred on the 1280x1024 screen"
    close_program
    # One whose title bar is on the screen is kept.
    write_user_key "0015100000000020001502"
    start_program
    window_geometry
    [ "$X" -eq 200 ] && [ "$Y" -eq 150 ] || fail "the window opened at $X,$Y, not at 200,150"
    close_program
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
echo "PASS: $mode"
