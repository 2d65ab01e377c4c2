# A start prints nothing on standard output in every mode that reads the mesh; --verbose (or
# -verbose) lets the mesh loader report its progress there, naming the rectangle's mesh.
source "$(dirname "$0")/lib.sh"

output=$(mktemp)
trap 'rm -f "$output" "$output.png" "$saver_errors"; for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done' EXIT

# A mode's saver runs until its scene is drawing, then is ended; its standard output is kept.
# The window's title names it for every mode but --root, which draws on the root window.
run_saver() { # WINDOW_NAME ARGS...
    local name=$1
    shift
    settle
    "$saver" "$@" >"$output" 2>>"$saver_errors" &
    saver_pid=$!
    children+=("$saver_pid")
    if [ -n "$name" ]; then
        wait_for_window "$name" >/dev/null || fail "$*: no window"
    fi
    let_it_draw 2
    kill -0 "$saver_pid" 2>/dev/null || fail "$*: ended before it was stopped"
    stop_saver
}

# quiet DESCRIPTION WINDOW_NAME ARGS... / verbose DESCRIPTION WINDOW_NAME ARGS...
quiet() {
    local description=$1
    shift
    run_saver "$@"
    [ -s "$output" ] && fail "$description wrote on standard output: $(tr '\r\t\n' '   ' <"$output" | head -c 200)"
}
verbose() {
    local description=$1
    shift
    run_saver "$@"
    grep -q 'Plane001' "$output" || fail "$description: no progress of the mesh loader on standard output"
}

quiet "/s" Hollowlight /s
verbose "/s --verbose" Hollowlight /s --verbose
quiet "--window --fps" Hollowlight --window --fps
verbose "--window -verbose" Hollowlight --window -verbose
quiet "--root" "" --root
verbose "-root -verbose" "" -root -verbose

# A snapshot ends by itself.
"$saver" --snapshot "$output.png" --size 64x36 >"$output" 2>>"$saver_errors" || fail "the snapshot failed"
[ -s "$output" ] && fail "a snapshot wrote on standard output"
"$saver" --snapshot "$output.png" --size 64x36 --verbose >"$output" 2>>"$saver_errors" || fail "the verbose snapshot failed"
grep -q 'Plane001' "$output" || fail "--snapshot --verbose: no progress of the mesh loader"
finish
