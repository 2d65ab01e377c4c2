# The README's way to start XScreenSaver's daemon at each login: its commands, read from the
# README and run as the user, put an entry in the user's autostart folder, and that entry's
# command, run as a desktop's session starts it, brings up a daemon that answers.
source "$(dirname "$0")/lib.sh"

readme="$(dirname "$0")/../../README.md"
# The fenced block that names the autostart folder.
commands=$(awk '/^ *```/ { if (fenced) { if (block ~ /autostart/) print block; block = "" }
                           fenced = !fenced; next }
                fenced { sub(/^ +/, ""); block = block $0 "\n" }' "$readme")
[ -n "$commands" ] || { fail "the README gives no commands for the autostart folder"; finish; }
echo "the README's commands:"
echo "$commands"

start_x_server 1
run_as_user() {
    if [ "$(id -u)" = 0 ]; then
        chown -R nobody:nogroup "$home"
        setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$home" "$@"
    else
        env HOME="$home" "$@"
    fi
}
run_as_user bash -e -c "$commands" || fail "the README's commands failed"

entry="$home/.config/autostart/xscreensaver.desktop"
[ -f "$entry" ] || { fail "no $entry"; finish; }
grep -qE '^(Hidden=true|X-GNOME-Autostart-enabled=false)' "$entry" && fail "the entry is disabled"
command=$(sed -n 's/^Exec=//p' "$entry")
[ -n "$command" ] || { fail "the entry has no Exec line"; finish; }
# shellcheck disable=SC2086 # a desktop entry's Exec line is words
start_host $command
for _ in $(seq 100); do
    run_as_user xscreensaver-command -time >/dev/null 2>&1 && break
    sleep 0.1
done
run_as_user xscreensaver-command -time >/dev/null 2>&1 ||
    fail "the autostart entry's command ($command) started no daemon that answers"
stop_host
finish
