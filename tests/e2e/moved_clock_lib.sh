# Shared by the tests and benchmarks that move the saver's clock forward while it runs:
# libfaketime (Debian's `faketime`) preloaded into the saver alone, reading the offset from a
# file on every clock call. GLFW's timer keeps the zero it took at glfwInit, so an offset present
# from the start changes nothing: the file says +0 at the start, and the jump is written later.
# Sourced after lib.sh (or after `children` and `fail` are defined) and monitors_lib.sh.

# The saver reads clocks from its one thread; the library's thread-safe variant slowed it to 4
# frames a second here.
faketime_library=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
clock_offset_file=$(mktemp)
clock_report=$(mktemp)
trap 'rm -f "${saver_errors:-}" "${own_x_server_log:-}" "$clock_offset_file" "$clock_report"
      for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done' EXIT

# start_saver_with_movable_clock: the saver full screen with its frame report in $clock_report;
# its pid is in $saver_pid.
start_saver_with_movable_clock() {
    [ -n "$faketime_library" ] || { echo "no libfaketime.so.1: install Debian's faketime"; exit 1; }
    echo "+0" >"$clock_offset_file"
    : >"$clock_report"
    sleep 0.1
    LD_PRELOAD="$faketime_library" FAKETIME_TIMESTAMP_FILE="$clock_offset_file" \
        FAKETIME_NO_CACHE=1 FAKETIME_DONT_RESET=1 HOLLOWLIGHT_REPORT_FRAMES=1 \
        "$saver" /s >/dev/null 2>"$clock_report" &
    saver_pid=$!
    children+=("$saver_pid")
}

# move_saver_clock SECONDS: from now on the saver's clock reads SECONDS more than it would.
move_saver_clock() {
    echo "+$1" >"$clock_offset_file"
}

# report_after CLOCK: waits up to 30 seconds for the first report line later than CLOCK on the
# saver's clock and prints it as CLOCK COUNT (the primary window's count).
report_after() {
    local line
    for _ in $(seq 300); do
        line=$(awk -v after="$1" '$1 == "frames" && NF >= 3 && $2 > after { print $2, $3; exit }' \
            "$clock_report")
        [ -n "$line" ] && { echo "$line"; return 0; }
        sleep 0.1
    done
    return 1
}

# saver_clock: the saver's clock in its last report line.
saver_clock() {
    awk '$1 == "frames" && NF >= 3 { clock = $2 } END { print clock + 0 }' "$clock_report"
}

# frame_rate_after CLOCK SECONDS: frames per second of the primary window over SECONDS of the
# saver's clock, from the first report line after CLOCK; prints RATE END-CLOCK.
frame_rate_after() {
    local from_clock from_count to_clock to_count
    read -r from_clock from_count < <(report_after "$1") || return 1
    read -r to_clock to_count < <(report_after "$(awk -v t="$from_clock" -v s="$2" 'BEGIN { print t + s }')") ||
        return 1
    awk -v c0="$from_count" -v t0="$from_clock" -v c1="$to_count" -v t1="$to_clock" \
        'BEGIN { printf "%.1f %s\n", (c1 - c0) / (t1 - t0), t1 }'
}

# best_frame_rate_after CLOCK SECONDS TIMES: the highest of TIMES consecutive frame rates over
# SECONDS each, from the first report line after CLOCK. Other work on a shared machine slows
# some seconds down; the best of a few is what the saver can do.
best_frame_rate_after() {
    local clock=$1 best=0 rate
    for _ in $(seq "$3"); do
        read -r rate clock < <(frame_rate_after "$clock" "$2") || return 1
        best=$(awk -v a="$best" -v b="$rate" 'BEGIN { print (b > a ? b : a) }')
    done
    echo "$best"
}
