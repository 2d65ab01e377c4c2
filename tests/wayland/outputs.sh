# The saver on every output of sway, seen in grim's screenshots: two outputs of different sizes
# each show the scene across the whole output and none of the background, and an output added
# while the saver runs gets the picture too. With --fps, white text sits in the bottom-left
# corner and none in the bottom-right; on an output at scale 2 the picture has all of the
# output's pixels (not a half-size one stretched) and the text keeps its height in output
# pixels. The screenshots stay in the test's folder for a look.
source "$(dirname "$0")/lib.sh"

start_sway 640x360
add_output HEADLESS-2 320x240
start_wayland_saver --wayland
wait_for_frames 2
let_it_draw
for output in HEADLESS-1 HEADLESS-2; do
    shot "$output" "$output.png"
    check_covered "$output.png" "$output"
done
white='r > 0.9 && g > 0.9 && b > 0.9'
plain=$(colour_count HEADLESS-1.png 213x60+0+300 "$white")
[ "$plain" = 0 ] || fail "without --fps: $plain white pixels in the bottom-left corner"

add_output HEADLESS-3 400x300
wait_for_frames 3 10
let_it_draw
shot HEADLESS-3 added.png
check_covered added.png "the output added while the saver ran"
stop_wayland_saver

# corner FILE: the geometry of the bottom-left corner, a third of the width and a sixth of the
# height, where --fps writes.
corner() {
    identify -format '%[fx:floor(w / 3)]x%[fx:floor(h / 6)]+0+%[fx:h - floor(h / 6)]' "$1"
}

# text_rows FILE: how many rows of the bottom-left corner hold white text.
text_rows() {
    convert "$1" -crop "$(corner "$1")" +repage -fx "$white" -scale "1x$(identify -format '%[fx:floor(h / 6)]' "$1")!" \
        -threshold 0 -format '%[fx:round(mean * h)]' info:
}

# sharpness FILE: how far the text in the bottom-left corner is from itself at half its pixels,
# doubled: text drawn at half size and stretched by the compositor has almost none of that.
sharpness() {
    convert "$1" -crop "$(corner "$1")" +repage \( +clone -sample 50% -sample 200% \) \
        -compose difference -composite -colorspace Gray -format '%[fx:mean]' info:
}

swaymsg -q output HEADLESS-2 resolution 640x360 scale 2
start_wayland_saver --wayland --fps
wait_for_frames 3
let_it_draw 2
for output in HEADLESS-1 HEADLESS-2; do
    shot "$output" "$output-fps.png"
    check_covered "$output-fps.png" "$output with --fps"
    text=$(colour_count "$output-fps.png" 213x60+0+300 "$white")
    right=$(colour_count "$output-fps.png" 213x60+427+300 "$white")
    echo "$output with --fps: $text white pixels bottom left, $right bottom right," \
        "$(text_rows "$output-fps.png") rows of text, sharpness $(sharpness "$output-fps.png")"
    [ "$text" -ge 50 ] || fail "$output with --fps: only $text white pixels in the bottom-left corner"
    [ "$right" = 0 ] || fail "$output with --fps: $right white pixels in the bottom-right corner"
done
rows_at_1=$(text_rows HEADLESS-1-fps.png)
rows_at_2=$(text_rows HEADLESS-2-fps.png)
[ "$rows_at_2" -ge "$((rows_at_1 - 1))" ] && [ "$rows_at_2" -le "$((rows_at_1 + 1))" ] ||
    fail "at scale 2 the --fps text is $rows_at_2 rows high, at scale 1 $rows_at_1"
awk -v one="$(sharpness HEADLESS-1-fps.png)" -v two="$(sharpness HEADLESS-2-fps.png)" 'BEGIN { exit !(two > one / 2) }' ||
    fail "at scale 2 the --fps text is less than half as sharp as at scale 1: drawn at half the pixels?"
stop_wayland_saver
finish
