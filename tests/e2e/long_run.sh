# A saver that has run for days draws as fast as in its first seconds. On Xvfb at 320x180 the
# saver's clock is moved forward to 11.6 days (1 000 000 s) after the start with libfaketime; its
# frame report afterwards gives at least 80 % of the frame rate of the first seconds (the best
# of two stretches of two seconds each time), and its clock to the millisecond, where a 32-bit
# clock would move in steps of 62.5 ms.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/monitors_lib.sh"
source "$(dirname "$0")/moved_clock_lib.sh"

explain_failures() {
    echo "the frame report:"
    cat "$clock_report"
}

start_xvfb 320x180
start_saver_with_movable_clock
report_after 2 >/dev/null || fail "no report line two seconds after the start"
start_rate=$(best_frame_rate_after "$(saver_clock)" 2 2) || fail "no frame rate at the start"

move_saver_clock 1000000
late_rate=$(best_frame_rate_after 1000001 2 2) || fail "no frame rate after the clock moved"
echo "frames per second: $start_rate at the start, $late_rate at 11.6 days"
awk -v a="${start_rate:-0}" -v b="${late_rate:-0}" 'BEGIN { exit !(a > 0 && b >= 0.8 * a) }' ||
    fail "at 11.6 days $late_rate frames per second, less than 80 % of $start_rate"

# Three decimals of a multiple of 62.5 ms lie within a millisecond of it.
coarse=$(awk '$1 == "frames" && $2 > 1000001 { n++; r = ($2 * 1000) % 62.5; if (r < 1 || r > 61.5) coarse++ }
              END { print n + 0, coarse + 0 }' "$clock_report")
read -r lines coarse_lines <<<"$coarse"
[ "$lines" -ge 3 ] && [ "$coarse_lines" -lt "$lines" ] ||
    fail "the report's clock after the move: $coarse_lines of $lines lines on a 62.5 ms step"

stop_saver
finish
