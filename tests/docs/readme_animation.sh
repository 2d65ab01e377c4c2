# The README's first picture moves: an animation of at least 8 frames whose middle frame differs
# from its first, weighing at most 3 MB. Frames are compared as a viewer shows them, composited
# (an animated WebP or GIF may store a frame as its changes over the frame before).
set -uo pipefail
top=$1
source "$(dirname "$0")/readme_lib.sh"
max_bytes=3000000
min_frames=8

frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT

# At least one pixel in a hundred differs by more than lossy coding's noise.
check_middle_differs() {
    local count=$1 first=$frames/000.png middle
    middle=$(printf '%s/%03d.png' "$frames" $((count / 2)))
    local differing pixels
    differing=$(compare -metric AE -fuzz 5% "$first" "$middle" null: 2>&1)
    pixels=$(identify -format '%[fx:w*h]' "$first")
    awk -v d="$differing" -v p="$pixels" 'BEGIN { exit !(d * 100 >= p) }' ||
        fail "the middle frame hardly differs from the first: $differing of $pixels pixels"
}

check_animation() {
    local file=$1 bytes count
    bytes=$(stat -c %s "$file")
    [ "$bytes" -le "$max_bytes" ] || fail "$file weighs $bytes bytes, more than $max_bytes"
    if ! convert "$file" -coalesce "$frames/%03d.png"; then
        fail "ImageMagick cannot read $file"
        return
    fi
    count=$(find "$frames" -name '*.png' | wc -l)
    if [ "$count" -lt "$min_frames" ]; then
        fail "$file has $count frame(s), fewer than $min_frames"
    else
        check_middle_differs "$count"
    fi
}

picture=$(first_image "$top/README.md")
if [ -z "$picture" ]; then
    fail "README.md shows no picture"
elif [ ! -f "$top/$picture" ]; then
    fail "README.md's first picture, $picture, does not exist"
else
    echo "README.md's first picture: $picture"
    check_animation "$top/$picture"
fi
finish
