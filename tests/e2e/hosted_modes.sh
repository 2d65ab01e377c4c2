# The starts a screen-saver host makes: one saver per window, none of them under the
# single-instance guard, and every start-up failure on standard error with a failure status,
# never in a dialog that the host's window would hide.
source "$(dirname "$0")/lib.sh"

root=$(xwininfo -root | awk '/Window id:/ {print $4}')

# Two monitors of one host get two savers at the same moment; both keep running.
XSCREENSAVER_WINDOW=$root start_saver --root
one=$saver_pid
start_saver -window-id "$((root))"
two=$saver_pid
start_saver /p "$((root))"
guarded=$saver_pid
sleep 3
kill -0 "$one" 2>/dev/null || fail "--root with XSCREENSAVER_WINDOW in hex did not keep running"
kill -0 "$two" 2>/dev/null || fail "-window-id in decimal beside it did not keep running"
# The preview keeps its guard, but the hosted savers do not hold it.
kill -0 "$guarded" 2>/dev/null || fail "a guarded preview beside hosted savers did not run"
kill "$one" "$two" "$guarded"
wait "$one" "$two" "$guarded" 2>/dev/null

# Bad window ids: a clear message on standard error, a failure status, and no dialog.
refused() { # DESCRIPTION ENVIRONMENT ARGS...
    local description=$1 environment=$2 output status
    shift 2
    settle
    output=$(env $environment "$saver" "$@" 2>&1 >/dev/null)
    status=$?
    [ "$status" -ne 0 ] || fail "$description: status 0"
    grep -q "^hollowlight: .*window" <<<"$output" || fail "$description: message is '$output'"
}
refused "trailing text" "" --window-id 12abc
refused "a sign" "" --window-id +12
refused "no id" "" --window-id
refused "XSCREENSAVER_WINDOW that is no number" "XSCREENSAVER_WINDOW=bogus" --root
refused "an id that names no window" "" --window-id 0x7FFFFF0
refused "XSCREENSAVER_WINDOW that names no window" "XSCREENSAVER_WINDOW=0x7ffff00" -root
xdotool search --name '^Debug$' >/dev/null 2>&1 && fail "a dialog appeared for a hosted start"
finish
