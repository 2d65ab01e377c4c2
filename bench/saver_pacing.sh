#!/usr/bin/env bash
# Prints the saver's frames per second and CPU use: paced on Xvfb at 320x180 (no vertical sync,
# so only the loop's own wait holds it to 60 Hz), blanked by the server's screen saver, on Xvfb
# at 1280x720 without and with --delay 100000 (what a machine without a graphics card saves),
# and on Xorg's dummy driver with one and with two monitors; then the start to the first frame on one
# and on two monitors (median of three starts). Frames and time come from the saver's frame
# report (HOLLOWLIGHT_REPORT_FRAMES), CPU time from /proc. Usage: bench/saver_pacing.sh
# [SAVER] (default build/app/hollowlight). Each case starts an X server of its own.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
saver=${1:-$top/build/app/hollowlight}
children=()
saver_errors=/dev/null
fail() { echo "saver_pacing: $*" >&2; }
source "$top/scripts/x-server"
source "$top/tests/e2e/monitors_lib.sh"
report=$(mktemp)
trap 'rm -f "$report" "$own_x_server_log"; for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done' EXIT
ticks=$(getconf CLK_TCK)
seconds=${HOLLOWLIGHT_BENCH_SECONDS:-5}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
now() { date +%s.%N; }

# start_reporting_saver [OPTION...]
start_reporting_saver() {
    HOLLOWLIGHT_REPORT_FRAMES=1 "$saver" /s "$@" >/dev/null 2>"$report" &
    saver_pid=$!
}

stop_reporting_saver() {
    kill "$saver_pid" 2>/dev/null
    wait "$saver_pid" 2>/dev/null
}

# measure CASE: frames per second of each window and CPU use over $seconds, after three seconds
# in which the drawn size comes down from its first guess.
measure() {
    sleep 3
    local first last cpu0 cpu1 wall0 wall1
    first=$(last_report "$report")
    cpu0=$(cpu_ticks "$saver_pid")
    wall0=$(now)
    sleep "$seconds"
    last=$(last_report "$report")
    cpu1=$(cpu_ticks "$saver_pid")
    wall1=$(now)
    awk -v name="$1" -v a="$first" -v b="$last" -v c="$((cpu1 - cpu0))" -v hz="$ticks" \
        -v w0="$wall0" -v w1="$wall1" 'BEGIN {
            n = split(a, x); split(b, y); fps = ""
            for (i = 3; i <= n; i++) fps = fps sprintf(" %.1f", (y[i] - x[i]) / (y[2] - x[2]))
            printf "%-34s fps per window:%s   CPU %.1f%%\n", name, fps, 100 * c / hz / (w1 - w0) }'
}

# first_frame_seconds WINDOWS: seconds from the start until every window has drawn a frame.
first_frame_seconds() {
    local started
    started=$(date +%s%N)
    start_reporting_saver
    until last_report "$report" | awk -v n="$1" '{ ok = NF == n + 2; for (i = 3; i <= NF; i++) if ($i < 1) ok = 0; exit !ok }'; do
        sleep 0.01
    done
    echo "$(( $(date +%s%N) - started ))" | awk '{ printf "%.3f\n", $1 / 1e9 }'
    stop_reporting_saver
    sleep 0.3
}

median_first_frame() {
    { for _ in 1 2 3; do first_frame_seconds "$1"; done; } | sort -n | sed -n 2p
}

start_xvfb 320x180
start_reporting_saver
measure "Xvfb 320x180, paced"
xset s activate
measure "Xvfb 320x180, blanked"
stop_reporting_saver

start_xvfb 1280x720
start_reporting_saver
measure "Xvfb 1280x720"
stop_reporting_saver
start_reporting_saver --delay 100000
measure "Xvfb 1280x720, --delay 100000"
stop_reporting_saver

start_two_monitors
xrandr --output DUMMY1 --off
start_reporting_saver
measure "Xorg dummy, one monitor 1280x720"
stop_reporting_saver
one=$(median_first_frame 1)
xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0
xrandr >/dev/null
start_reporting_saver
measure "Xorg dummy, two monitors"
stop_reporting_saver
two=$(median_first_frame 2)
echo "start to first frame: one monitor $one s, two monitors $two s"
