# --delay read from the frame report on Xvfb at 320x180, where the loop alone paces at 60 frames
# a second: --delay 100000 gives at most 10 frames a second (+1) and more than 5, and its waits
# are no cost: the picture stays above the floor (114x64 here), where 100 ms frames would take
# it at once (the user asked for fewer frames, not a smaller picture); --delay 0 keeps at least
# 80 % of the rate without the option.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/monitors_lib.sh"

start_xvfb 320x180
report=$(mktemp)

# rate_with ARGS...: runs the saver with the frame report for about four seconds and prints
# its frames per second from the first report line a second in to the last one, as CLOCK-SPAN
# FRAMES RATE, followed by the report's resolution lines.
rate_with() {
    settle
    HOLLOWLIGHT_REPORT_FRAMES=1 "$saver" /s "$@" >/dev/null 2>"$report" &
    saver_pid=$!
    children+=("$saver_pid")
    sleep 5
    stop_saver
    awk '$1 == "frames" && NF == 3 { if (!t0 && $2 >= 1) { t0 = $2; c0 = $3 } t1 = $2; c1 = $3 }
        END { if (t1 > t0 + 2) printf "%.3f %d %.2f\n", t1 - t0, c1 - c0, (c1 - c0) / (t1 - t0)
              else print "none" }' "$report"
    grep '^resolution' "$report"
}

# check_rate WHAT LOW HIGH RATE-LINE: the rate lies in (LOW, HIGH].
check_rate() {
    local span frames rate
    read -r span frames rate <<<"$4"
    echo "$1: $frames frames in $span s, $rate a second"
    [ "$span" != none ] && awk -v r="$rate" -v low="$2" -v high="$3" 'BEGIN { exit !(r > low && r <= high) }' ||
        fail "$1: $rate frames a second, not more than $2 and at most $3"
}

mapfile -t delayed < <(rate_with --delay 100000)
check_rate "--delay 100000" 5 11 "${delayed[0]}"
[ "${#delayed[@]}" -ge 2 ] || fail "--delay 100000 wrote no resolution line"
printf '%s\n' "${delayed[@]:1}" | awk '{ if ($3 == "full") p = 320 * 180; else { split($3, s, "x"); p = s[1] * s[2] } }
    END { exit !(p > 114 * 64) }' || fail "--delay 100000 drew at the floor: ${delayed[*]:1}"

mapfile -t unpaced < <(rate_with)
mapfile -t zero < <(rate_with --delay 0)
read -r _ _ plain_rate <<<"${unpaced[0]}"
check_rate "without --delay" 30 62 "${unpaced[0]}"
check_rate "--delay 0" "$(awk -v r="$plain_rate" 'BEGIN { print 0.8 * r - 0.001 }')" 62 "${zero[0]}"

rm -f "$report"
finish
