# A saver that cannot open its window says so and ends with a failure status: in a dialog on
# the display, or on standard error when there is no display at all.
source "$(dirname "$0")/lib.sh"

# No display at all: one line on standard error says which display cannot be opened, and none
# of the windowing library's own failures follows it.
output=$(DISPLAY=:9999 "$saver" /s 2>&1 >/dev/null)
status=$?
[ "$status" -ne 0 ] || fail "no display: status 0"
[ "$output" = "hollowlight: this mode needs an X display, but the display ':9999' cannot be opened; start it in an X11 session" ] ||
    fail "no display: the message is '$output'"

# A preview host that does not exist: the message box appears, and dismissing it ends the saver.
start_saver /p 0
dialog=$(wait_for_window Debug) || fail "no message box for /p 0"
text_seen=$(xdotool getwindowname "$dialog")
[ "$text_seen" = Debug ] || fail "dialog caption is '$text_seen'"
# No window manager gives the dialog the focus: give it directly, then press Return.
xdotool windowfocus --sync "$dialog" key Return
wait_for_exit 3 "$saver_pid"
[ "$status" != running ] && [ "$status" -ne 0 ] || fail "/p 0: status $status"
finish
