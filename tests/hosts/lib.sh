# Shared by the tests with the real screen-saver hosts. Each script gets the build folder; the
# saver is installed from it into a scratch prefix (the hosts run it as another user, who must
# be able to read it), and each test runs its own Xvfb with one or two monitors. As root the
# hosts run as nobody, since they refuse to start savers as root.
set -uo pipefail

build=$1
# The hosts run the X11 saver: it must never land on a developer's own Wayland desktop.
unset WAYLAND_DISPLAY
scratch=$(mktemp -d)
chmod 755 "$scratch"
started=()
x_server=

cleanup() {
    local pid
    for pid in "${started[@]}" $(host_processes); do kill "$pid" 2>/dev/null; done
    [ -n "$x_server" ] && kill "$x_server" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/scene_check.sh"

source "$(dirname "${BASH_SOURCE[0]}")/../checks.sh"

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
hack="$scratch/prefix/libexec/xscreensaver/hollowlight"
home="$scratch/home"
mkdir "$home"

# start_host COMMAND...: starts a host in the background as the hosts' user, with a home of
# its own; its pid ($host_pid) is the host's own.
start_host() {
    if [ "$(id -u)" = 0 ]; then
        chown -R nobody:nogroup "$home"
        setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$home" "$@" \
            >>"$scratch/hosts.out" 2>&1 &
    else
        env HOME="$home" "$@" >>"$scratch/hosts.out" 2>&1 &
    fi
    host_pid=$!
    started+=("$host_pid")
}

# host_processes: every process that a host started here, known by the home it was given,
# without zombies.
host_processes() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "HOME=$home" || continue
        [[ "$(ps -o stat= -p "$pid")" == Z* ]] || echo "$pid"
    done
}

# stop_host: SIGTERM to the host; every saver must end within 3 seconds, and the host with
# everything else it started soon after.
stop_host() {
    local since
    since=$(date +%s%N)
    kill -TERM "$host_pid"
    if wait_for_no_saver 3; then
        echo "every saver ended $(elapsed_ms "$since") ms after SIGTERM to the host"
    else
        fail "$(saver_count) saver(s) still running 3 s after SIGTERM to the host"
    fi
    for _ in $(seq 30); do
        [ -z "$(host_processes)" ] && return 0
        sleep 0.1
    done
    fail "left running after SIGTERM to the host: $(ps -o pid=,args= -p "$(host_processes | paste -sd,)")"
}

# start_x_server MONITORS: a private Xvfb of 800x600 pixels per monitor, side by side, as
# RandR 1.5 monitors (which the hosts see as Xinerama heads). -noreset keeps the monitors when
# a host's last client goes.
start_x_server() {
    local monitors=$1
    launch_x_server "Xvfb with $monitors monitor(s)" "$scratch/x-server.out" \
        Xvfb -screen 0 "$((800 * monitors))x600x24" -noreset -nolisten tcp ||
        { echo "FAIL: no Xvfb could be started"; exit 1; }
    x_server=$x_server_pid
    if [ "$monitors" = 2 ]; then
        xrandr --setmonitor left 800/211x600/159+0+0 screen >/dev/null &&
            xrandr --setmonitor right 800/211x600/159+800+0 none >/dev/null ||
            { echo "FAIL: xrandr could not make two monitors"; exit 1; }
    fi
    # Each host reads the screen when it starts, so the monitors are in place first.
    xrandr --listmonitors | head -n1
}

# saver_pids: the savers running from the scratch prefix, without the zombies that the hosts
# reap late.
saver_pids() {
    ps -e -o pid=,stat=,args= | awk -v hack="$hack" '$3 == hack && $2 !~ /^Z/ {print $1}'
}

saver_count() { saver_pids | wc -l; }

# wait_for_savers COUNT SECONDS: whether exactly COUNT savers run within SECONDS and are
# still COUNT half a second later (a saver that ends at once is not counted).
wait_for_savers() {
    local deadline=$(($(date +%s) + $2))
    while [ "$(date +%s)" -le "$deadline" ]; do
        if [ "$(saver_count)" = "$1" ]; then
            sleep 0.5
            [ "$(saver_count)" = "$1" ] && return 0
        fi
        sleep 0.1
    done
    return 1
}

# wait_for_no_saver SECONDS: whether every saver has ended within SECONDS.
wait_for_no_saver() {
    local deadline=$(($(date +%s%N) + $1 * 1000000000))
    while [ "$(saver_count)" != 0 ]; do
        [ "$(date +%s%N)" -gt "$deadline" ] && return 1
        sleep 0.05
    done
}

# check_monitors MONITORS WHAT: a screenshot shows the scene on each monitor; it is kept in
# the build folder as hosts-WHAT.png for a look by eye.
check_monitors() {
    local monitors=$1 what=$2 shot="$build/hosts-$2.png" monitor
    import -window root "$shot"
    for monitor in $(seq 0 $((monitors - 1))); do
        convert "$shot" -crop "800x600+$((800 * monitor))+0" +repage "$scratch/monitor.png"
        check_scene "$scratch/monitor.png" "$what, monitor $((monitor + 1)) of $monitors"
    done
}

# wait_for_scene MONITORS WHAT: check_monitors, tried again for up to 30 seconds while the
# savers' first frames (slow on software OpenGL) may not be on the screen yet.
# savers_stay_and_draw MONITORS SHOT: one saver per monitor runs, the same processes 2 s later
# (a saver that exits is restarted by its host), and the scene shows on every monitor.
savers_stay_and_draw() {
    local first
    if ! wait_for_savers "$1" 30; then
        fail "not $1 saver(s) running: $(saver_count)"
        return 1
    fi
    first=$(saver_pids | sort)
    sleep 2
    [ "$(saver_pids | sort)" = "$first" ] ||
        fail "the savers changed within 2 s (restarted): $(echo $first) became $(echo $(saver_pids | sort))"
    wait_for_scene "$1" "$2"
}

wait_for_scene() {
    local output
    for _ in $(seq 30); do
        output=$(failures=0; check_monitors "$@"; exit "$failures") && return 0
        sleep 1
    done
    echo "$output"
    fail "the scene is not on every monitor ($build/hosts-$2.png)"
}

# check_text_in_corners MONITORS SHOT: on the last screenshot of that name, white text (the frame
# rate's) in each monitor's bottom-left corner, a third of its width and a sixth of its height.
check_text_in_corners() {
    local monitor text
    for monitor in $(seq 0 $(($1 - 1))); do
        text=$(colour_count "$build/hosts-$2.png" "266x100+$((800 * monitor))+500" \
            'r > 0.9 && g > 0.9 && b > 0.9')
        echo "monitor $((monitor + 1)): $text white pixels in the bottom-left corner"
        [ "$text" -ge 50 ] ||
            fail "monitor $((monitor + 1)) of $1: no frame-rate text ($text white pixels) in its corner"
    done
}

# elapsed_ms SINCE: milliseconds from SINCE (date +%s%N) to now.
elapsed_ms() { echo $((($(date +%s%N) - $1) / 1000000)); }
