# --window: an ordinary window titled "Hollowlight", 1280x720 on this 1280x720 screen, resizable
# and decorated, which the close button or Escape end with 0, and which a key other than Escape,
# a click or mouse movement do not end.
source "$(dirname "$0")/lib.sh"

start_trial() {
    start_saver --window
    window=$(wait_for_window Hollowlight) || { fail "no window"; return 1; }
    let_it_draw
}

start_trial || finish
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ {print $2}')
[ "$geometry" = 1280x720 ] || fail "size $geometry"
# Fixed-size windows say so with equal minimum and maximum sizes; GLFW asks for no decorations
# with Motif hints, which a decorated window does not carry.
xprop -id "$window" WM_NORMAL_HINTS | grep -q "program specified maximum size" && fail "not resizable"
xprop -id "$window" _MOTIF_WM_HINTS | grep -q "not found" || fail "decorations not requested"
xprop -id "$window" _NET_WM_STATE | grep -q FULLSCREEN && fail "the window is full screen"
xdotool mousemove --window "$window" 100 100 mousemove_relative 40 30
xdotool key --window "$window" x
xdotool click 1
wait_for_exit 2 "$saver_pid"
[ "$status" = running ] || fail "a key, a click or movement ended the window (status $status)"
xdotool key --window "$window" Escape
wait_for_exit 2 "$saver_pid"
[ "$status" = 0 ] || { fail "Escape: status $status"; stop_saver; }

start_trial || finish
"$close_request" "$window"
wait_for_exit 2 "$saver_pid"
[ "$status" = 0 ] || fail "close button: status $status"
finish
