# Shared by the tests that need an X server of their own: two monitors on Xorg's dummy driver,
# run from the folder scripts/fetch-xorg-dummy unpacks (never installed), or a one-monitor
# Xvfb of a given size. Either replaces DISPLAY for the rest of the test script and is stopped
# when the script ends. Sourced after lib.sh or wine_lib.sh.

xorg_dummy=${HOLLOWLIGHT_XORG_DUMMY:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/third_party/xorg-dummy/root}
own_x_server_log=$(mktemp)
trap 'rm -f "$saver_errors" "$own_x_server_log"; for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done' EXIT

# start_two_monitors: Xorg with DUMMY0 (1280x720, primary) and DUMMY1 (1024x768) right of it.
start_two_monitors() {
    if [ ! -x "$xorg_dummy/usr/lib/xorg/Xorg" ]; then
        echo "no Xorg with the dummy driver in $xorg_dummy: run scripts/fetch-xorg-dummy"
        exit 1
    fi
    launch_x_server "Xorg with two dummy monitors" "$own_x_server_log" \
        env LD_LIBRARY_PATH="$xorg_dummy/usr/lib/x86_64-linux-gnu" "$xorg_dummy/usr/lib/xorg/Xorg" \
        -noreset -nolisten tcp -config "$(dirname "${BASH_SOURCE[0]}")/xorg.conf" \
        -configdir /nonexistent -modulepath "$xorg_dummy/usr/lib/xorg/modules" \
        -logfile /dev/null || exit 1
    children+=("$x_server_pid")
    xrandr --addmode DUMMY1 1024x768
    xrandr --output DUMMY1 --mode 1024x768 --right-of DUMMY0
    # The server probes the outputs again for a full query only; the quick one that GLFW makes
    # would still find DUMMY1 disconnected.
    xrandr >/dev/null
}

# start_xvfb SIZE: Xvfb with one screen of SIZE (WIDTHxHEIGHT).
start_xvfb() {
    launch_x_server "Xvfb of $1" "$own_x_server_log" Xvfb -screen 0 "${1}x24" -nolisten tcp -noreset ||
        exit 1
    children+=("$x_server_pid")
}

# The monitors as GEOMETRY lines (WIDTHxHEIGHT+X+Y), the primary first.
monitor_geometries() {
    xrandr --listmonitors | awk 'NR > 1 { split($3, size, /[\/x+]/);
        print ($2 ~ /\*/ ? 0 : 1), size[1] "x" size[3] "+" size[5] "+" size[6] }' | sort -s -n -k1,1 |
        cut -d' ' -f2
}

# window_geometries NAME: the geometry of every visible window of that name, sorted.
window_geometries() {
    local id X Y WIDTH HEIGHT
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$id")"
        echo "${WIDTH}x${HEIGHT}+$X+$Y"
    done | sort
}

# wait_for_windows NAME COUNT: waits up to 40 seconds for COUNT visible windows of that name.
wait_for_windows() {
    for _ in $(seq 400); do
        [ "$(window_geometries "$1" | wc -l)" -ge "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# check_lit FILE WHAT: the picture is not dark and not one flat colour.
check_lit() {
    local mean deviation
    read -r mean deviation < <(convert "$1" -colorspace Gray -format '%[fx:mean] %[fx:standard_deviation]\n' info:)
    awk -v m="$mean" 'BEGIN { exit !(m > 0.05) }' || fail "$2: dark (mean $mean)"
    awk -v d="$deviation" 'BEGIN { exit !(d > 0.02) }' || fail "$2: one flat colour (deviation $deviation)"
}

# The saver's frame report (HOLLOWLIGHT_REPORT_FRAMES): `frames CLOCK COUNT...` lines.
# last_report FILE: the last complete line of the report.
last_report() {
    grep '^frames .*[0-9]$' "$1" | tail -n1
}
