# Snapshots at any clock reading: `--snapshot --time T` shows the frame the saver shows at clock
# T, whose scene time starts again every 2260π s (7099.9993971129325 s): T and T minus that
# period are one scene time and draw one frame, while a clock of 11.6 days still tells frames
# 1/120 s apart. That the shader's picture repeats over that period is the scene's GL test's.
# `--scale F` draws the same frame smaller and stretches it: a picture of the full size, close
# to the full one and closer at a larger scale.
source "$(dirname "$0")/lib.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch" "$saver_errors"' EXIT

# snapshot NAME TIME: the frame at clock TIME in $scratch/NAME.png.
snapshot() {
    local name=$1 time=$2
    shift 2
    "$saver" --snapshot "$scratch/$name.png" --size 160x90 --time "$time" "$@" >/dev/null \
        2>>"$saver_errors" || fail "no snapshot at $time $*"
}

# psnr NAME: the picture's PSNR in dB against the full-size one at 640x360.
psnr() {
    compare -metric PSNR "$scratch/$1.png" "$scratch/full.png" null: 2>&1 | cut -d' ' -f1
}

snapshot one 1
snapshot one_period_on 7100.9993971129325
cmp -s "$scratch/one.png" "$scratch/one_period_on.png" || fail "1 s and one period later differ"

snapshot full 1 --size 640x360
snapshot half 1 --size 640x360 --scale 0.5
snapshot eighth 1 --size 640x360 --scale 0.2
[ "$(identify -format %wx%h "$scratch/half.png")" = 640x360 ] || fail "--scale 0.5 is not 640x360"
half=$(psnr half)
eighth=$(psnr eighth)
echo "PSNR against full size: $half dB at scale 0.5, $eighth dB at 0.2"
awk -v h="$half" -v e="$eighth" 'BEGIN { exit !(h > e && e > 15 && h < 99) }' ||
    fail "scale 0.5 at $half dB and 0.2 at $eighth dB against the full size"

snapshot two_periods_on 14299.998794225865
snapshot three_periods_on 21399.998191338796
cmp -s "$scratch/two_periods_on.png" "$scratch/three_periods_on.png" ||
    fail "2P + 100 s and 3P + 100 s differ"

snapshot days 1000000
snapshot days_and_a_frame 1000000.0083333333
cmp -s "$scratch/days.png" "$scratch/days_and_a_frame.png" &&
    fail "1 000 000 s and 1/120 s later show the same frame"

finish
