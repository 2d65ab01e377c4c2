# While the compositor sends no frame callbacks (here: sway stopped with SIGSTOP for 3 seconds,
# since a headless output cannot be switched off), the saver draws nothing and its CPU time
# stays about flat: it neither spins nor blocks in a swap; once sway continues, frames resume.
# One output, so the report's counts are that output's.
source "$(dirname "$0")/lib.sh"

start_sway 320x180
start_wayland_saver --wayland
wait_for_frames 1
let_it_draw
ticks=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$saver_pid/stat"; }

kill -STOP "$wayland_compositor_pid"
# The frames already under way finish first.
sleep 0.5
before=$(frame_counts)
cpu_before=$(cpu_ticks)
sleep 2.5
during=$(frame_counts)
cpu_used=$(($(cpu_ticks) - cpu_before))
kill -CONT "$wayland_compositor_pid"
for _ in $(seq 50); do
    after=$(frame_counts)
    [ "$after" -ge "$((during + 3))" ] && break
    sleep 0.1
done
echo "frames before the stop $before, at its end $during, then $after;" \
    "CPU during the stop $cpu_used ticks of 1/$ticks s in 2.5 s"
[ "$during" = "$before" ] || fail "frames counted without frame callbacks: $before, then $during"
# A saver that waits draws nothing: a few looks a second, nowhere near a tenth of a core.
[ "$cpu_used" -le $((ticks / 4)) ] || fail "the saver used $cpu_used/$ticks s of CPU in 2.5 s without frames"
[ "$after" -ge "$((during + 3))" ] || fail "frames did not resume within 5 s: $during, then $after"
kill -0 "$saver_pid" || fail "the saver ended"
stop_wayland_saver
finish
