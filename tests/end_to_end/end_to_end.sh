#!/usr/bin/env bash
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

start_program() {
    # The entry's command has no field codes or quotes: it is split into words as it stands.
    local command
    command=$(sed -n 's/^Exec=//p' "$entry")
    [ -n "$command" ] || fail "$entry has no Exec line"
    # shellcheck disable=SC2086
    PATH="$prefix/bin:$PATH" $command >>"$work/program.log" 2>&1 &
    program_pid=$!
    local window
    window=$(timeout 30 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1) ||
        { cat "$work/program.log" >&2; fail "no window appeared"; }
    xdotool windowfocus --sync "$window"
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
    local status=0
    timeout 30 tail -s 0.1 --pid="$program_pid" -f /dev/null ||
        fail "the program did not end after Esc"
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" -eq 0 ] || { cat "$work/program.log" >&2; fail "the program ended with $status"; }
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
    xdotool key alt+r  # integ runs in radians
    sleep 0.5
    xdotool key ctrl+a
    xdotool type --delay 25 "integ(sin(1/(@x+0.0001))*exp(-@x),0,10000)"
    xdotool key Return
    timeout 30 xdotool search --sync --onlyvisible --name "Integration Progress/Cancel" \
        >/dev/null || fail "no progress window appeared"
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
*)
    fail "unknown mode $mode"
    ;;
esac
echo "PASS: $mode"
