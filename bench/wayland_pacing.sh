#!/usr/bin/env bash
# Prints, on software OpenGL, the frames per second and CPU use of the Wayland saver paced on a
# headless sway at 320x180 beside the X11 saver on Xvfb at the same size, one after the other in
# this one run; the Wayland saver's while sway sends no frame callbacks (stopped with SIGSTOP);
# and the time from its start to the first frame on each of two outputs, 640x360 and 320x240
# (median of three starts). Frames and time come from the saver's frame report
# (HOLLOWLIGHT_REPORT_FRAMES), CPU time from /proc. Usage: bench/wayland_pacing.sh [SAVER]
# (default build/app/hollowlight). It starts its own X server and compositor.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
saver=${1:-$top/build/app/hollowlight}
children=()
saver_errors=/dev/null
fail() { echo "wayland_pacing: $*" >&2; }
source "$top/scripts/x-server"
source "$top/scripts/wayland-compositor"
source "$top/tests/e2e/monitors_lib.sh"
report=$(mktemp)
sway_log=$(mktemp)
trap 'rm -f "$report" "$own_x_server_log" "$sway_log"; for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done
      stop_wayland_compositor' EXIT
source "$top/bench/pacing_lib.sh"
# The X11 saver must not find the developer's own compositor.
unset WAYLAND_DISPLAY

# first_frames: seconds from the start until each output's first frame, in the report's order.
first_frames() {
    local started counts
    started=$(date +%s%N)
    start_reporting_saver
    declare -A seen=()
    until [ "${#seen[@]}" = 2 ]; do
        counts=($(last_report "$report" | cut -d' ' -f3-))
        for index in "${!counts[@]}"; do
            [ "${counts[$index]}" -ge 1 ] && [ -z "${seen[$index]:-}" ] && seen[$index]=$(($(date +%s%N) - started))
        done
        sleep 0.01
    done
    stop_reporting_saver
    echo "${seen[0]} ${seen[1]}" | awk '{ printf "%.3f %.3f\n", $1 / 1e9, $2 / 1e9 }'
    sleep 0.3
}

start_xvfb 320x180
start_reporting_saver
measure "X11 saver, Xvfb 320x180, paced"
stop_reporting_saver

launch_wayland_compositor "sway of wayland_pacing" "$sway_log" 320x180 '#000000' || exit 1
saver_mode=--wayland
start_reporting_saver
measure "Wayland saver, sway 320x180, paced"
kill -STOP "$wayland_compositor_pid"
measure "Wayland saver, sway stopped"
kill -CONT "$wayland_compositor_pid"
stop_reporting_saver

swaymsg -q output HEADLESS-1 resolution 640x360
swaymsg -q create_output
swaymsg -q output HEADLESS-2 resolution 320x240
{ for _ in 1 2 3; do first_frames; done; } >"$report.first"
median() { cut -d' ' -f"$1" "$report.first" | sort -n | sed -n 2p; }
echo "start to first frame: HEADLESS-1 (640x360) $(median 1) s, HEADLESS-2 (320x240) $(median 2) s"
rm -f "$report.first"
