# Frame pacing on sway, from the frame report at 320x180: the compositor's frame callbacks hold
# the saver to the output's 60 Hz (+2), and --delay 100000 to at most 10 frames a second (+1).
# The lower bounds only say that it keeps drawing: on a loaded machine the first frames can be
# slow enough to choose a reduced picture that costs more than the full one at this size.
source "$(dirname "$0")/lib.sh"

start_sway 320x180

# rate_with ARGS...: sets rate to the saver's frames a second over about three seconds, from the
# first report line a second in to the last one.
rate_with() {
    start_wayland_saver --wayland "$@"
    wait_for_frames 1
    sleep 4.5
    stop_wayland_saver
    rate=$(awk '$1 == "frames" && NF == 3 { if (!t0 && $2 >= 1) { t0 = $2; c0 = $3 } t1 = $2; c1 = $3 }
        END { if (t1 > t0 + 2) printf "%.2f\n", (c1 - c0) / (t1 - t0); else print "none" }' "$report")
}

# check_rate WHAT LOW HIGH RATE: the rate lies in (LOW, HIGH].
check_rate() {
    echo "$1: $4 frames a second"
    [ "$4" != none ] && awk -v r="$4" -v low="$2" -v high="$3" 'BEGIN { exit !(r > low && r <= high) }' ||
        fail "$1: $4 frames a second, not more than $2 and at most $3"
}

rate_with --delay 100000
check_rate "--delay 100000" 1 11 "$rate"
rate_with
check_rate "paced by the frame callbacks" 1 62 "$rate"
finish
