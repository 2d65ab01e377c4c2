# While the compositor sends no frame callbacks (here: sway stopped with SIGSTOP for 3 seconds,
# since a headless output cannot be switched off), the saver draws nothing and its CPU time
# stays about flat, yet its loop goes on looking (its frame report goes on): it neither spins
# nor blocks in a swap that waits for the compositor. Once sway continues, frames resume.
# One output, so the report's counts are that output's.
source "$(dirname "$0")/lib.sh"

start_sway 320x180
start_wayland_saver --wayland
wait_for_frames 1
let_it_draw
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$saver_pid/stat"; }
# The saver's clock on the report's last line.
report_clock() { grep '^frames .*[0-9]$' "$report" | tail -n1 | cut -d' ' -f2; }

kill -STOP "$wayland_compositor_pid"
# A frame under way (its callback came just before the stop) finishes first: a slow one, in
# the sanitizer build on a loaded machine, takes most of a second.
sleep 1
# The report's last line may have been written before the stop, with frames still to come after
# it: the counts to hold are those of a line written after the frame under way.
stale_clock=$(report_clock)
for _ in $(seq 30); do
    [ "$(report_clock)" != "$stale_clock" ] && break
    sleep 0.1
done
before=$(frame_counts)
clock_before=$(report_clock)
cpu_before=$(cpu_ticks)
sleep 2
during=$(frame_counts)
clock_during=$(report_clock)
cpu_used=$(($(cpu_ticks) - cpu_before))
kill -CONT "$wayland_compositor_pid"
for _ in $(seq 50); do
    after=$(frame_counts)
    [ "$after" -ge "$((during + 3))" ] && break
    sleep 0.1
done
echo "frames before the stop $before, at its end $during, then $after; the report's clock" \
    "$clock_before, then $clock_during;" \
    "CPU in its last 2 s $cpu_used ticks of 1/$ticks s"
[ "$during" = "$before" ] || fail "frames counted without frame callbacks: $before, then $during"
awk -v a="$clock_before" -v b="$clock_during" 'BEGIN { exit !(b >= a + 1) }' ||
    fail "the frame report stopped with the compositor (clock $clock_before, then $clock_during): blocked?"
# A saver that waits draws nothing: a few looks a second, nowhere near a tenth of a core.
[ "$cpu_used" -le $((ticks / 5)) ] || fail "the saver used $cpu_used/$ticks s of CPU in 2 s without frames"
[ "$after" -ge "$((during + 3))" ] || fail "frames did not resume within 5 s: $during, then $after"
kill -0 "$saver_pid" || fail "the saver ended"
stop_wayland_saver
finish
