# Without a display the About window cannot be created: the saver says so in one line on
# standard error before it tries, since no message box can be shown, and ends with a failure
# status.
source "$(dirname "$0")/about_lib.sh"

output=$(DISPLAY=:9999 "$saver" /c 2>&1 >/dev/null)
status=$?
[ "$status" -ne 0 ] || fail "status 0"
grep -qx "hollowlight: this mode needs an X display, but the display ':9999' cannot be opened; start it in an X11 session" <<<"$output" ||
    fail "message missing: '$output'"
finish
