# launch_wayland_compositor and launch_weston, which start every compositor of the tests:
# compositors started at the same time each answer on a socket of their own with their own
# output and background, as an unprivileged user in a private runtime folder that this
# script's clients still reach; one that cannot start is reported with its log; stopping one
# ends what it started and nothing else; and a test whose compositor has gone fails, naming it.
set -uo pipefail
source "$(dirname "$0")/../checks.sh"

scratch=$(mktemp -d)
trap 'for file in "$scratch"/*.pid; do kill -CONT "$(cat "$file")"; kill "$(cat "$file")"; done 2>/dev/null
      rm -rf "$scratch"' EXIT

# What a compositor started in a subshell leaves for this one: its pid, socket and runtime folder.
declare -A size_of=([first]=320x200 [second]=400x300) colour_of=([first]='#ff00ff' [second]='#00ffff')
for name in "${!size_of[@]}"; do
    (launch_wayland_compositor "$name" "$scratch/$name.log" "${size_of[$name]}" "${colour_of[$name]}" &&
        echo "$wayland_compositor_pid" >"$scratch/$name.pid" &&
        echo "$WAYLAND_DISPLAY $SWAYSOCK $wayland_runtime_folder" >"$scratch/$name.sockets") &
done
wait
for name in "${!size_of[@]}"; do
    [ -s "$scratch/$name.sockets" ] || { fail "$name did not start: $(cat "$scratch/$name.log")"; continue; }
    read -r socket ipc folder <"$scratch/$name.sockets"
    echo "$name: $socket"
    [ "$(stat -c '%a %u' "$folder")" = "700 $wayland_compositor_uid" ] ||
        fail "$name: its runtime folder is $(stat -c '%a owned by %u' "$folder")"
    [ "$(ps -o uid= -p "$(cat "$scratch/$name.pid")" | tr -d ' ')" = "$wayland_compositor_uid" ] ||
        fail "$name: sway does not run as user $wayland_compositor_uid"
    size=$(SWAYSOCK=$ipc swaymsg -t get_outputs -r | jq -r '.[] | "\(.name) \(.rect.width)x\(.rect.height)"')
    [ "$size" = "HEADLESS-1 ${size_of[$name]}" ] || fail "$name answers with the outputs '$size'"
    # As this script's user, the way the saver and the tools reach it.
    WAYLAND_DISPLAY=$socket grim "$scratch/$name.png" || fail "$name: grim cannot reach $socket"
    hex=$(convert "$scratch/$name.png" -unique-colors -depth 8 txt:- | awk 'NR > 1 { print $3 }')
    [ "${hex,,}" = "${colour_of[$name]}" ] || fail "$name's screen is not ${colour_of[$name]} alone: $hex"
done
[ "$(cat "$scratch"/*.sockets | cut -d' ' -f1 | sort -u | wc -l)" = "${#size_of[@]}" ] ||
    fail "compositors share a socket: $(cat "$scratch"/*.sockets)"

# Stopping one ends it and what it started (the background program), and leaves the other running.
if [ -s "$scratch/first.sockets" ] && [ -s "$scratch/second.sockets" ]; then
    read -r socket ipc wayland_runtime_folder <"$scratch/first.sockets"
    wayland_compositor_pid=$(cat "$scratch/first.pid")
    started=$(wayland_session_pids | paste -sd' ')
    ps -o comm= -p "${started// /,}" | grep -qx swaybg || fail "first runs no background program: $started"
    stop_wayland_compositor
    for pid in $started; do
        [ -e "/proc/$pid" ] && [ "$(ps -o stat= -p "$pid")" != Z ] &&
            fail "$(ps -o comm= -p "$pid") ($pid) of the stopped compositor still runs"
    done
    [ -e "$wayland_runtime_folder" ] && fail "the stopped compositor's runtime folder $wayland_runtime_folder is left"
    read -r socket _ <"$scratch/second.sockets"
    WAYLAND_DISPLAY=$socket timeout 5 wayland-info >/dev/null || fail "stopping first ended second too"
fi

# As root, sway refuses to start: a compositor that cannot start is named, with its log.
if [ "$(id -u)" = 0 ]; then
    output=$(wayland_compositor_uid=0 launch_wayland_compositor "as root" "$scratch/root.log" 320x200 '#000000' 2>&1) &&
        fail "sway started as root"
    grep -q "the Wayland compositor as root did not start" <<<"$output" || fail "no message names the failed compositor: $output"
    grep -q "refusing to start" <<<"$output" || fail "sway's own log is not shown: $output"
fi

# weston answers too, without the layer shell (what the saver's refusal is tested on).
output=$(
    launch_weston weston "$scratch/weston.log" || exit 1
    wayland-info
    stop_wayland_compositor
) || fail "weston did not start"
grep -q "'wl_output'" <<<"$output" || fail "weston offers no output: $output"
grep -q zwlr_layer_shell_v1 <<<"$output" && fail "weston offers the layer shell"

# A test, in a shell of its own, whose compositor ends before its verdict.
output=$(
    failures=0
    launch_wayland_compositor "of the short test" "$scratch/short.log" 320x200 '#000000'
    trap stop_wayland_compositor EXIT
    kill -9 "$wayland_compositor_pid"
    wait "$wayland_compositor_pid" 2>/dev/null
    finish
) && fail "a test whose compositor had gone passed"
grep -q "FAIL: the Wayland compositor of the short test on .*/wayland-[0-9]* (pid [0-9]*) has gone" <<<"$output" ||
    fail "the failure does not name the compositor: $output"
finish
