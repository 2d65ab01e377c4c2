# The frame report (HOLLOWLIGHT_REPORT_FRAMES) read over the saver's own clock. On Xvfb at
# 320x180 (no vertical sync, no refresh rate reported, so 60 Hz), where the loop unpaced draws
# hundreds of frames a second, the count grows by at most 60 per second (+2) and by more than
# none. With the server's screen saver active it does not move over two seconds, and it moves
# again once the screen saver is reset.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/monitors_lib.sh"

start_xvfb 320x180
report=$(mktemp)
settle
HOLLOWLIGHT_REPORT_FRAMES=1 "$saver" /s >/dev/null 2>"$report" &
saver_pid=$!
children+=("$saver_pid")

# report_line_after CLOCK: waits for the first report line later than CLOCK on the saver's clock
# and prints it as CLOCK COUNT.
report_line_after() {
    local line
    for _ in $(seq 300); do
        line=$(awk -v after="$1" '$1 == "frames" && NF == 3 && $2 > after { print $2, $3; exit }' "$report")
        [ -n "$line" ] && { echo "$line"; return 0; }
        sleep 0.1
    done
    return 1
}

# grows COUNT-FROM CLOCK-FROM COUNT-TO CLOCK-TO: whether the count grew, within 60 frames per
# second of the saver's clock (+2).
check_paced() {
    awk -v c0="$1" -v t0="$2" -v c1="$3" -v t1="$4" 'BEGIN {
        limit = 60 * (t1 - t0) + 2
        if (c1 - c0 > limit) { printf "%d frames in %.3f s, more than %.1f\n", c1 - c0, t1 - t0, limit; exit 1 }
        if (c1 <= c0) { printf "no frame in %.3f s\n", t1 - t0; exit 1 } }'
}

read -r start_clock start_count < <(report_line_after 0) || fail "no report line"
read -r end_clock end_count < <(report_line_after "$(awk -v t="$start_clock" 'BEGIN { print t + 3 }')") ||
    fail "no report line three seconds later"
if [ -n "${end_clock:-}" ]; then
    echo "paced: $((end_count - start_count)) frames in $start_clock..$end_clock s of the saver's clock"
    verdict=$(check_paced "$start_count" "$start_clock" "$end_count" "$end_clock") || fail "paced: $verdict"
fi

xset s activate
sleep 0.3 # the step that was drawing when the screen saver came on ends
read -r blank_clock blank_count < <(report_line_after "$end_clock") || fail "no report line when blanked"
read -r later_clock later_count < <(report_line_after "$(awk -v t="$blank_clock" 'BEGIN { print t + 2 }')") ||
    fail "no report line two seconds into the blank"
[ "${later_count:-x}" = "${blank_count:-y}" ] ||
    fail "blanked: frames went from $blank_count to $later_count in $blank_clock..$later_clock s"

xset s reset
read -r back_clock back_count < <(report_line_after "$(awk -v t="$later_clock" 'BEGIN { print t + 1 }')") ||
    fail "no report line after the screen saver was reset"
[ "${back_count:-0}" -gt "${later_count:-0}" ] || fail "no frame after the screen saver was reset"

stop_saver
rm -f "$report"
finish
