# /s on two monitors: a window covers each monitor and shows the scene, a key on either ends the
# saver with 0 within a second and leaves no window; the same with the primary monitor on the
# right. A monitor switched off while the saver runs loses its window, and the saver goes on.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/monitors_lib.sh"

start_two_monitors

# covers_both LAYOUT: the windows are the monitors, each one lit.
covers_both() {
    local geometry index=0
    wait_for_windows Hollowlight 2 || { fail "$1: fewer than two windows"; return 1; }
    [ "$(window_geometries Hollowlight)" = "$(monitor_geometries | sort)" ] ||
        fail "$1: windows $(window_geometries Hollowlight | tr '\n' ' ')are not the monitors"
    let_it_draw 2
    for geometry in $(monitor_geometries); do
        import -window root -crop "$geometry" +repage "monitor-$index.png"
        check_lit "monitor-$index.png" "$1, monitor $geometry"
        index=$((index + 1))
    done
}

# ends_on_key_over GEOMETRY LAYOUT: a key with the pointer on that monitor ends the saver.
ends_on_key_over() {
    local x y
    IFS='x+' read -r _ _ x y <<<"$1"
    xdotool mousemove $((x + 100)) $((y + 100)) key x
    wait_for_exit 1 "$saver_pid"
    [ "$status" = 0 ] || fail "$2: key on $1: status $status"
    [ -z "$(window_geometries Hollowlight)" ] || fail "$2: a window is left after the end"
}

cd "$(mktemp -d)" || exit 1
start_saver /s
covers_both "primary left" && ends_on_key_over "$(monitor_geometries | tail -n1)" "primary left"

xrandr --output DUMMY1 --primary
start_saver /s
covers_both "primary right" && ends_on_key_over "$(monitor_geometries | tail -n1)" "primary right"
xrandr --output DUMMY0 --primary

start_saver /s
wait_for_windows Hollowlight 2 || fail "no windows before a monitor is switched off"
xrandr --output DUMMY1 --off
sleep 1
kill -0 "$saver_pid" 2>/dev/null || fail "the saver ended when a monitor was switched off"
[ "$(window_geometries Hollowlight)" = "1280x720+0+0" ] ||
    fail "windows after DUMMY1 went off: $(window_geometries Hollowlight | tr '\n' ' ')"
xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0
xrandr >/dev/null
wait_for_windows Hollowlight 2 || fail "no window for DUMMY1 when it came back"
ends_on_key_over 1280x720+0+0 "after a monitor came back"
finish
