# Sourced by the pacing benchmarks: the saver started with its frame report, and its frames per
# second and CPU use measured from that report and /proc. The sourcing script sets saver and
# report, and saver_mode when the saver is not to start with /s.
ticks=$(getconf CLK_TCK)
seconds=${HOLLOWLIGHT_BENCH_SECONDS:-5}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
now() { date +%s.%N; }

# start_reporting_saver [OPTION...]
start_reporting_saver() {
    HOLLOWLIGHT_REPORT_FRAMES=1 "$saver" "${saver_mode:-/s}" "$@" >/dev/null 2>"$report" &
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

