# SIGTERM (how a host ends its saver) and SIGINT (a terminal's Ctrl+C) end the saver with 0 at
# once, even in the middle of a slow frame: a 3840x2160 screen drawn by software OpenGL takes
# tens of milliseconds a frame at any drawn size (the stretch over the screen alone does), and
# hundreds in the first frames, before the size has come down.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/monitors_lib.sh"

start_xvfb 3840x2160

for signal in TERM INT; do
    start_saver --root
    # Past the start and well into the slow frames.
    sleep 4
    kill -0 "$saver_pid" 2>/dev/null || { fail "SIG$signal: the saver ended before the signal"; continue; }
    # A saver that ignored the signal would be killed after 5 s and fail the bound below.
    (sleep 5 && kill -9 "$saver_pid" 2>/dev/null) &
    watchdog=$!
    sent=$(date +%s%N)
    kill -s "$signal" "$saver_pid"
    wait "$saver_pid"
    status=$?
    elapsed_ms=$((($(date +%s%N) - sent) / 1000000))
    kill "$watchdog" 2>/dev/null
    echo "SIG$signal in a 3840x2160 frame: status $status after $elapsed_ms ms"
    [ "$status" = 0 ] || fail "SIG$signal: status $status"
    [ "$elapsed_ms" -lt 1000 ] || fail "SIG$signal: the saver took $elapsed_ms ms to end"
done
finish
