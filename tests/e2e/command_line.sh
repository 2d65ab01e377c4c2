# What the command line alone decides: --help and --version answer without a display, unknown
# options, bad delays and misplaced snapshot words are refused on standard error without a
# window, a mode without a display says so in one line, and the drawing
# options leave the screen-saver switches as they were (a minus with s still runs the saver full
# screen under the guard).
source "$(dirname "$0")/lib.sh"

# answers DESCRIPTION PATTERN ARGS...: the saver, without a display, writes a first line that
# matches PATTERN on standard output, nothing on standard error, and ends with 0.
answers() {
    local description=$1 pattern=$2 output errors status
    shift 2
    errors=$(mktemp)
    output=$(env -u DISPLAY "$saver" "$@" 2>"$errors")
    status=$?
    [ "$status" = 0 ] || fail "$description: status $status"
    [ -s "$errors" ] && fail "$description: wrote on standard error: $(cat "$errors")"
    grep -qE "$pattern" <<<"$(head -n1 <<<"$output")" || fail "$description: first line '$(head -n1 <<<"$output")'"
    rm -f "$errors"
    last_output=$output
}
answers "--help" '^Usage: hollowlight ' --help
for word in /s /p /c --root --window-id --window --wayland --snapshot --fps --delay --verbose --help --version; do
    grep -qF -- " $word" <<<"$last_output" || fail "--help does not mention $word"
done
answers "-help" '^Usage: hollowlight ' -help
answers "--root --help" '^Usage: hollowlight ' --root --help
answers "--widnow --help" '^Usage: hollowlight ' --widnow --help
answers "--version" '^hollowlight [0-9]+\.[0-9]+\.[0-9]+$' --version
answers "-version" '^hollowlight [0-9]+\.[0-9]+\.[0-9]+$' -version
[ "$(wc -l <<<"$last_output")" = 1 ] || fail "--version wrote more than one line"

# Every window any program creates on the display while the refusals run is seen here.
xev -root -event substructure >"$saver_errors.xev" 2>/dev/null &
watcher=$!
children+=("$watcher")
sleep 0.5

# refused DESCRIPTION PATTERN ARGS...: a message matching PATTERN on standard error, status 2.
refused() {
    local description=$1 pattern=$2 output status
    shift 2
    output=$("$saver" "$@" 2>&1 >/dev/null)
    status=$?
    [ "$status" = 2 ] || fail "$description: status $status"
    grep -qE "$pattern" <<<"$output" || fail "$description: message '$output'"
}
refused "an unknown option" "^hollowlight: .*'--widnow'.*--help" --widnow
refused "an unknown option after a switch" "'--fpss'" /s --fpss
refused "no delay" "^hollowlight: --delay needs" --delay
refused "an empty delay" "^hollowlight: --delay '':" --delay ""
refused "a negative delay" "'-5'" --delay -5
refused "a signed delay" "'\\+5'" -delay +5
refused "a delay of text" "'soon'" /s --delay soon
refused "text after the delay" "'20000us'" --delay 20000us
refused "a delay out of range" "'1000001'" --fps --delay 1000001
refused "a snapshot with --fps" "fps" --snapshot "$saver_errors.png" --fps 1
# A snapshot word out of its place says what comes first and what may follow it.
first="--snapshot FILE.png comes first, and only --size .*--time .* may follow it"
refused "--fps before --snapshot" "^hollowlight: $first" --fps --snapshot "$saver_errors.png"
refused "--size before --snapshot" "^hollowlight: $first" --size 8x8 --snapshot "$saver_errors.png"
refused "--time without --snapshot" "^hollowlight: $first" /s --time 3
refused "--fps after --snapshot" "^hollowlight: --snapshot does not take --fps; $first" \
    --snapshot "$saver_errors.png" --fps
refused "a snapshot through a square" "reduced.*--scale" --snapshot "$saver_errors.png" --reduced 256
refused "a snapshot at scale 0" "scale needs" --snapshot "$saver_errors.png" --scale 0
kill "$watcher"
wait "$watcher" 2>/dev/null
# The test X server may drop the next connection after one closes (see settle in lib.sh); a
# loaded machine needs longer than settle's pause after the watcher's.
sleep 1
grep -q CreateNotify "$saver_errors.xev" && fail "a window was created while the command lines were refused"
rm -f "$saver_errors.xev" "$saver_errors.png"

# Without a display a mode that draws says in one line that it needs an X display and why, and
# ends with a failure status; none of the windowing library's own errors follow it.
# one_line DESCRIPTION STATUS PATTERN ENVIRONMENT... -- ARGS...
one_line() {
    local description=$1 expected=$2 pattern=$3 environment=() output status
    shift 3
    while [ "$1" != -- ]; do environment+=("$1"); shift; done
    shift
    output=$(env "${environment[@]}" "$saver" "$@" 2>&1 >/dev/null)
    status=$?
    [ "$status" = "$expected" ] || fail "$description: status $status"
    [ "$(wc -l <<<"$output")" = 1 ] || fail "$description: more than one line: $output"
    grep -qE "$pattern" <<<"$output" || fail "$description: message '$output'"
}
not_set="needs an X display, but DISPLAY is not set"
for mode in "" /s "/p 1234" /c --window "--window-id 0x400001" "/s --fps --delay 5000"; do
    # shellcheck disable=SC2086 # the mode is words
    one_line "'$mode' without DISPLAY" 1 "^hollowlight: this mode $not_set; start it in an X11 session\$" \
        -u DISPLAY -- $mode
done
one_line "--window with DISPLAY empty" 1 "^hollowlight: this mode $not_set" DISPLAY= -- --window
one_line "--window with a display that cannot be opened" 1 \
    "^hollowlight: this mode needs an X display, but the display ':65000' cannot be opened" \
    DISPLAY=:65000 -- --window
one_line "--root without DISPLAY" 2 "^hollowlight: --root $not_set\$" -u DISPLAY -- --root
one_line "a snapshot without DISPLAY" 1 "^hollowlight: snapshots need an X display, but DISPLAY is not set; a private Xvfb will do" \
    -u DISPLAY -- --snapshot "$saver_errors.png"
[ -e "$saver_errors.png" ] && fail "a snapshot without a display wrote a file"

# A minus with s is no switch: the saver runs full screen under the guard, and a second such
# start ends at once with 0 while the first runs.
start_saver -s
first=$saver_pid
window=$(wait_for_window Hollowlight) || fail "no window for -s"
screen=$(xdpyinfo | awk '/dimensions:/ {print $2}')
[ -n "${window:-}" ] && [ "$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')" = "$screen" ] ||
    fail "the -s window is not full screen"
start_saver -s --fps
wait_for_exit 5 "$saver_pid"
[ "$status" = 0 ] || fail "a second -s beside the first: status $status, not held off by the guard"
kill "$first"
wait "$first" 2>/dev/null

# The drawing options accompany the screen-saver switches.
start_saver /s --fps --delay 20000
wait_for_window Hollowlight >/dev/null || fail "no window for /s --fps --delay 20000"
wait_for_exit 1 "$saver_pid"
[ "$status" = running ] || fail "/s --fps --delay 20000 ended with status $status"
stop_saver
finish
