# Where the saver cannot cover the outputs it refuses to start: --wayland with no compositor
# (WAYLAND_DISPLAY unset, or naming no socket, or no runtime folder to find one in: one line of
# its own, not libwayland's) and on weston, whose headless back end offers no
# layer shell, ends with status 1 and a message that names what is missing. There a start
# without --wayland takes X11 instead, as on a desktop without the layer shell.
source "$(dirname "$0")/lib.sh"

# refused HOW PATTERN COMMAND...: COMMAND ends within 10 s with status 1 and a message matching
# PATTERN (extended, any case).
refused() {
    local how=$1 pattern=$2 message
    shift 2
    message=$(timeout 10 "$@" 2>&1)
    status=$?
    echo "$how: status $status, '$message'"
    [ "$status" = 1 ] || fail "$how: status $status, not 1"
    grep -qiE "$pattern" <<<"$message" || fail "$how: the message does not name what is missing"
}

refused "--wayland without WAYLAND_DISPLAY" 'wayland|compositor' env -u WAYLAND_DISPLAY "$saver" --wayland
refused "-wayland with no compositor on WAYLAND_DISPLAY" 'wayland|compositor' \
    env WAYLAND_DISPLAY="$scratch/no-socket" "$saver" -wayland
refused "--wayland without XDG_RUNTIME_DIR" 'XDG_RUNTIME_DIR is not set' \
    env -u XDG_RUNTIME_DIR -u WAYLAND_DISPLAY "$saver" --wayland

launch_weston "weston of $(basename "$0")" "$scratch/weston.log" || exit 1
refused "--wayland on weston" 'layer.?shell' "$saver" --wayland

launch_x_server "Xvfb of $(basename "$0")" "$scratch/xvfb.log" Xvfb -screen 0 320x240x24 -nolisten tcp || exit 1
children+=("$x_server_pid")
start_saver /s
wait_for_window Hollowlight >/dev/null || fail "on weston, /s did not open its X11 window"
kill -TERM "$saver_pid"
wait_for_exit 5 "$saver_pid"
[ "$status" = 0 ] || fail "on weston, /s on X11 ended with status $status"
stop_wayland_compositor
finish
