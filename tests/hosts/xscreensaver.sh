# The real XScreenSaver daemon with the installed saver as its one display mode, on one or two
# monitors: activation starts one saver per monitor, which keep running (no restarts, nothing
# "crashed" in the daemon's log) and show the scene on every monitor; deactivation ends every
# saver within 3 seconds. Without cycles the daemon starts the saver with the options its settings
# dialog offers, --fps --delay 20000, and every monitor shows the frame rate's white text in its
# bottom-left corner. With a number of cycles, it blanks and unblanks that many times and
# nothing may be left running.
source "$(dirname "$0")/lib.sh"

monitors=$2
cycles=${3:-0}
start_x_server "$monitors"
options=
[ "$cycles" = 0 ] && options="--fps --delay 20000"

log="$home/xscreensaver.log"
cat >"$home/.xscreensaver" <<SETTINGS
timeout: 1:00:00
cycle: 0
lock: False
fade: False
unfade: False
splash: False
dpmsEnabled: False
grabDesktopImages: False
mode: one
selected: 0
programs: GL: $hack --root $options \n
SETTINGS
start_host xscreensaver -verbose -log "$log"
for _ in $(seq 100); do
    xscreensaver-command -time >/dev/null 2>&1 && break
    sleep 0.1
done
xscreensaver-command -time >/dev/null 2>&1 || { fail "XScreenSaver did not start"; finish; }

# wait_for_state STATE: whether the daemon says "screen STATE since" within 10 seconds.
wait_for_state() {
    for _ in $(seq 100); do
        xscreensaver-command -time 2>/dev/null | grep -q "screen $1 since" && return 0
        sleep 0.1
    done
    return 1
}

# blank: activates once the daemon has finished unblanking (it may drop a command that comes
# sooner).
blank() {
    wait_for_state non-blanked || fail "XScreenSaver does not say it is unblanked"
    xscreensaver-command -activate >/dev/null 2>&1
    wait_for_state blanked || fail "XScreenSaver did not blank"
}

# unblank WHAT: deactivates and checks that every saver has ended within 3 seconds.
unblank() {
    local since
    since=$(date +%s%N)
    xscreensaver-command -deactivate >/dev/null 2>&1
    if wait_for_no_saver 3; then
        echo "$1: every saver ended $(elapsed_ms "$since") ms after deactivation"
    else
        fail "$1: $(saver_count) saver(s) still running 3 s after deactivation"
    fi
}

if [ "$cycles" = 0 ]; then
    blank
    savers_stay_and_draw "$monitors" "xscreensaver-$monitors-monitors" &&
        check_text_in_corners "$monitors" "xscreensaver-$monitors-monitors"
    unblank "activation"
else
    for cycle in $(seq "$cycles"); do
        blank
        wait_for_savers "$monitors" 30 || fail "cycle $cycle: not $monitors saver(s): $(saver_count)"
        unblank "cycle $cycle" >/dev/null
    done
fi

launches=$(grep -c "forked \"$hack" "$log")
expected=$((monitors * (cycles > 0 ? cycles : 1)))
[ "$launches" = "$expected" ] || fail "XScreenSaver started the saver $launches times, not $expected"
if grep -E "crashed|exited abnormally" "$log" | head -n5 | grep .; then
    fail "XScreenSaver reports the saver failing"
fi
sleep 1
[ "$(saver_count)" = 0 ] || fail "$(saver_count) saver(s) left running"
stop_host >/dev/null
[ "$failures" = 0 ] || { echo "XScreenSaver's log:"; tail -n 40 "$log"; }
finish
