# --fps on the real saver at 640x360 on Xvfb: a screenshot shows white text in the bottom-left
# corner and none in the bottom-right, over the scene; without --fps that corner holds no white
# at all, so the white is the overlay's. The screenshots stay in the test's folder for a look.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/monitors_lib.sh"
source "$(dirname "$0")/scene_check.sh"

start_xvfb 640x360
corner=213x60 # a third of the width, a sixth of the height
white='r > 0.9 && g > 0.9 && b > 0.9'

# shot_of NAME ARGS...: the saver's screen after two seconds of drawing, in NAME.png.
shot_of() {
    local name=$1
    shift
    start_saver /s "$@"
    wait_for_window Hollowlight >/dev/null || fail "$name: no window"
    let_it_draw 2
    import -window root "$name.png"
    stop_saver
}

shot_of fps --fps
check_scene fps.png "--fps"
text=$(colour_count fps.png "$corner+0+300" "$white")
echo "--fps: $text white pixels in the bottom-left corner"
[ "$text" -ge 50 ] || fail "--fps: only $text white pixels in the bottom-left corner"
right=$(colour_count fps.png "$corner+427+300" "$white")
[ "$right" = 0 ] || fail "--fps: $right white pixels in the bottom-right corner"

shot_of plain
plain=$(colour_count plain.png "$corner+0+300" "$white")
[ "$plain" = 0 ] || fail "without --fps: $plain white pixels in the bottom-left corner"

finish
