# MATE's screen saver (mate-screensaver) with the saver's desktop entry as its one theme: it
# finds the entry, activation starts the saver in its window and the scene shows, a key ends
# the saver, and nothing is left running when the host ends.
#
# mate-screensaver starts only programs in the folders it knows, XScreenSaver's among them, so
# the build is installed as the package installs it, under /usr, into a scratch root, and a
# private mount namespace shows that root's /usr/libexec/xscreensaver in its place, for this
# test alone; the system's own folder is never touched. That needs root.
if [ -z "${HOLLOWLIGHT_MOUNT_NAMESPACE:-}" ]; then
    [ "$(id -u)" = 0 ] || { echo "FAIL: needs root, for a private mount namespace"; exit 1; }
    exec env HOLLOWLIGHT_MOUNT_NAMESPACE=1 unshare --mount --propagation private bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"

root="$scratch/root"
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
mount --bind "$root/usr/libexec/xscreensaver" /usr/libexec/xscreensaver ||
    { echo "FAIL: could not show the installed program in /usr/libexec/xscreensaver"; exit 1; }
hack=/usr/libexec/xscreensaver/hollowlight

start_x_server 1
# MATE reads its desktop entries through the menu of screen savers, which shows those of the
# current desktop; the settings go to a key file in the host's home instead of dconf, and no
# accessibility bus is started beside it.
host_environment=(GSETTINGS_BACKEND=keyfile XDG_CURRENT_DESKTOP=MATE NO_AT_BRIDGE=1
    XDG_DATA_DIRS="$root/usr/share:/usr/share")
cat >"$home/host.sh" <<'HOST'
gsettings set org.mate.screensaver mode single
gsettings set org.mate.screensaver themes "['screensavers-hollowlight']"
gsettings set org.mate.screensaver lock-enabled false
echo "$DBUS_SESSION_BUS_ADDRESS" >"$HOME/bus"
echo $$ >"$HOME/host.pid"
exec mate-screensaver --no-daemon --debug
HOST
start_host env "${host_environment[@]}" dbus-run-session -- bash "$home/host.sh"

# as_host COMMAND...: runs a command as the host's user, on the host's session bus.
as_host() {
    local user=()
    [ "$(id -u)" = 0 ] && user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    "${user[@]}" env HOME="$home" "${host_environment[@]}" \
        DBUS_SESSION_BUS_ADDRESS="$(cat "$home/bus" 2>/dev/null)" "$@"
}
# Until the host has written its bus's address, a client would start a bus of its own.
for _ in $(seq 100); do
    [ -s "$home/bus" ] && as_host mate-screensaver-command --query >/dev/null 2>&1 && break
    sleep 0.1
done
as_host mate-screensaver-command --query >/dev/null 2>&1 || { fail "mate-screensaver did not start"; finish; }

as_host mate-screensaver-command --activate >/dev/null
if savers_stay_and_draw 1 mate-screensaver; then
    grep -q "Setting command for job: '$hack --root'" "$scratch/hosts.out" ||
        fail "mate-screensaver did not take the desktop entry's command"
    since=$(date +%s%N)
    xdotool key space
    if wait_for_no_saver 5; then
        echo "a key ended the saver $(elapsed_ms "$since") ms later"
    else
        fail "the saver still runs 5 s after a key"
    fi
else
    grep -m3 'command for job' "$scratch/hosts.out"
fi
# The host is mate-screensaver itself; its private bus ends with it.
host_pid=$(cat "$home/host.pid")
stop_host
finish
