# Hollowlight.scr /s under Wine on two monitors (Xorg's dummy driver): a window covers each
# monitor and shows the scene, no display-required request is held while it runs (a relay
# trace of SetThreadExecutionState), and a key ends it with 0 within a second, leaving no
# window; the same with the primary monitor on the right. The Wine prefix is one of its own,
# whose processes all start on that server: a prefix already running on another X server keeps
# that server's monitor layout.
source "$(dirname "$0")/wine_lib.sh"
source "$(dirname "$0")/../e2e/monitors_lib.sh"

start_two_monitors
source "$(dirname "$0")/../../cmake/toolchains/wine-env.sh"
export WINEPREFIX="$PWD/wineprefix"
trap 'wineserver -k 2>/dev/null; rm -f "$saver_errors" "$own_x_server_log"; for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done' EXIT
rm -rf "$WINEPREFIX"
wineboot -i </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /t REG_SZ \
    /d 'kernel32.SetThreadExecutionState' /f >/dev/null 2>&1
wineserver -w

# covers_both LAYOUT: windows on both monitors, each monitor lit; the last display request
# the saver made is withdrawn.
covers_both() {
    local geometry index=0 last_request
    wait_for_windows Hollowlight 2 || { fail "$1: fewer than two windows"; return 1; }
    let_it_draw 3
    [ "$(window_geometries Hollowlight)" = "$(monitor_geometries | sort)" ] ||
        fail "$1: windows $(window_geometries Hollowlight | tr '\n' ' ')are not the monitors"
    for geometry in $(monitor_geometries); do
        import -window root -crop "$geometry" +repage "monitor-$1-$index.png"
        check_lit "monitor-$1-$index.png" "$1, monitor $geometry"
        index=$((index + 1))
    done
    grep -q 'Call KERNEL32.SetThreadExecutionState(80000002)' relay.log ||
        fail "$1: the trace shows no display request to withdraw (is the relay trace on?)"
    last_request=$(grep -o 'Call KERNEL32.SetThreadExecutionState([0-9a-f]*)' relay.log | tail -n1)
    [ "$last_request" = "Call KERNEL32.SetThreadExecutionState(80000000)" ] ||
        fail "$1: a display request is held: $last_request"
}

# run_layout LAYOUT: the saver started afresh on this layout, ended by a key on the monitor
# on the right.
run_layout() {
    local geometry id X Y WIDTH HEIGHT
    settle
    WINEDEBUG=-all,+relay wine "$scr" /s >/dev/null 2>relay.log &
    saver_pid=$!
    children+=("$saver_pid")
    covers_both "$1" || return
    geometry=$(monitor_geometries | sort -t+ -k2 -n | tail -n1)
    # No window manager gives a window the focus: the one on that monitor gets it directly.
    for id in $(xdotool search --onlyvisible --name '^Hollowlight$'); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        [ "${WIDTH}x${HEIGHT}+$X+$Y" = "$geometry" ] && xdotool windowfocus --sync "$id" key x
    done
    wait_for_exit 1 "$saver_pid"
    [ "$status" = 0 ] || fail "$1: key: status $status"
    [ -z "$(window_geometries Hollowlight)" ] || fail "$1: a window is left after the end"
}

run_layout "primary-left"
wineserver -k
wineserver -w
xrandr --output DUMMY1 --primary
run_layout "primary-right"
finish
