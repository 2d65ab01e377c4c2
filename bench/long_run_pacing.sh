#!/usr/bin/env bash
# Prints the saver's frames per second on Xvfb at 320x180 at the start and with its clock moved
# forward to 11 hours, 2.3 days and 11.6 days after the start (libfaketime), as its frame report
# gives them: the best of three stretches of three seconds of its clock each. Usage:
# bench/long_run_pacing.sh [SAVER] (default build/app/hollowlight).
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
saver=${1:-$top/build/app/hollowlight}
children=()
fail() { echo "long_run_pacing: $*" >&2; }
source "$top/scripts/x-server"
source "$top/tests/e2e/monitors_lib.sh"
source "$top/tests/e2e/moved_clock_lib.sh"

start_xvfb 320x180
start_saver_with_movable_clock
sleep 3 # the drawn size settles from its first guess
printf '%-22s %s\n' "clock" "frames per second"
printf '%-22s %s\n' "first seconds" "$(best_frame_rate_after "$(saver_clock)" 3 3)"
for offset in 40000 200000 1000000; do
    move_saver_clock "$offset"
    printf '%-22s %s\n' "$offset s ($(awk -v s="$offset" 'BEGIN { printf "%.1f days", s / 86400 }'))" \
        "$(best_frame_rate_after "$((offset + 1))" 3 3)"
done
