# The drawn size follows the machine, read from the frame report's resolution lines on Xvfb at
# 320x180 with software OpenGL. The saver, its X server and the load share one core (taskset,
# one llvmpipe thread) and, where the test may raise priorities, run above the machine's other
# work, so that what else runs here changes little: the checks are on sizes, and the one on the
# rate is loose.
# - Alone it settles above the floor (an eighth of the edge, or 64 rows: 114x64 here) and keeps
#   at least 75 % of the monitor's 60 frames a second there.
# - Two busy processes on its core make it step down within 20 s.
# - Once they end, it steps up at least once within 20 s.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/monitors_lib.sh"

core=$(($(nproc) - 1))
# Everything this test starts runs on one core, at one priority.
on_core=(taskset -c "$core")
nice -n -10 true 2>/dev/null && on_core=(nice -n -10 "${on_core[@]}")
start_xvfb 320x180
taskset -a -p -c "$core" "$x_server_pid" >/dev/null
renice -n -10 -p "$x_server_pid" >/dev/null 2>&1
report=$(mktemp)
trap 'rm -f "$saver_errors" "$own_x_server_log" "$report"; for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done' EXIT

settle
HOLLOWLIGHT_REPORT_FRAMES=1 LP_NUM_THREADS=1 "${on_core[@]}" "$saver" /s >/dev/null 2>"$report" &
saver_pid=$!
children+=("$saver_pid")

explain_failures() {
    echo "the frame report's resolution lines:"
    grep -v '^frames' "$report"
}

# The drawn pixels of the last resolution line (a full window's pixels for "full").
last_pixels() {
    awk '$1 == "resolution" { if ($3 == "full") p = 320 * 180; else { split($3, s, "x"); p = s[1] * s[2] } }
        END { print p + 0 }' "$report"
}

# The frames a second between the frame report's lines at least SECONDS before its end and its
# last line.
recent_rate() {
    awk -v span="$1" '$1 == "frames" { t[n] = $2; c[n] = $3; n++ }
        END { for (i = n - 1; i > 0 && t[n - 1] - t[i - 1] <= span; i--);
              if (n < 2 || t[n - 1] == t[i]) print 0; else printf "%.1f\n", (c[n - 1] - c[i]) / (t[n - 1] - t[i]) }' "$report"
}

# The drawn pixels of each resolution line, one a line.
drawn_pixels() {
    awk '$1 == "resolution" { if ($3 == "full") print 320 * 180; else { split($3, s, "x"); print s[1] * s[2] } }' "$report"
}

# wait_for_step STEP FROM SECONDS: waits until a resolution line after the first FROM lines draws fewer
# (down) or more (up) pixels than the line before it.
wait_for_step() {
    local step=$1 from=$2
    for _ in $(seq $(($3 * 10))); do
        drawn_pixels | awk -v step="$step" -v from="$from" \
            'NR > from && NR > 1 && (step == "down" ? $1 < last : $1 > last) { found = 1 } { last = $1 }
             END { exit !found }' && return 0
        sleep 0.1
    done
    return 1
}

sleep 25
settled=$(last_pixels)
rate=$(recent_rate 5)
echo "alone: $settled pixels drawn, $rate frames a second over the last 5 s"
[ "$settled" -gt $((114 * 64)) ] || fail "alone it settled at $settled pixels, not above the floor"
awk -v r="$rate" 'BEGIN { exit !(r >= 45) }' || fail "alone it drew $rate frames a second, under 45"

busy=()
for _ in 1 2; do
    "${on_core[@]}" sh -c 'while :; do :; done' &
    busy+=("$!")
    children+=("$!")
done
wait_for_step down "$(drawn_pixels | wc -l)" 20 ||
    fail "with two busy processes it did not step down in 20 s"
sleep 2
echo "loaded: $(last_pixels) pixels drawn"
kill "${busy[@]}"
wait "${busy[@]}" 2>/dev/null

wait_for_step up "$(drawn_pixels | wc -l)" 20 || fail "once the load ended it did not step up in 20 s"
echo "unloaded: $(last_pixels) pixels drawn"
stop_saver
finish
