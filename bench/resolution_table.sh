#!/usr/bin/env bash
# The size the saver draws at, on this machine's OpenGL, at 1920x1080, 1280x720 and 320x240:
# for each, `hollowlight /s` runs on an Xvfb of that size for SECONDS (30) with the frame
# report, and the table gives the size it draws at in the end and its share of the window's
# pixels, its frames a second over the last ten seconds against the monitor's 60, and the PSNR of
# a snapshot at that size against the full-resolution snapshot of the same moment
# (`compare -metric PSNR`). A binary that still draws through a square (256, 512 or 1024 pixels
# a side, whose middle band it shows enlarged) is measured the same way: its PSNR is low
# because its framing differs from the full picture's, not only its sharpness.
#
#   bench/resolution_table.sh BINARY [SECONDS]
set -euo pipefail
source "$(dirname "$0")/../scripts/x-server"

binary=$1
seconds=${2:-30}
scratch=$(mktemp -d)
trap 'kill $x_server_pid 2>/dev/null; rm -rf "$scratch"' EXIT

# The last resolution line's size as DRAWN SHOWN SHARE-OF-PIXELS [SNAPSHOT-OPTION VALUE].
drawn_size() {
    local width=$1 height=$2 last
    last=$(awk '$1 == "resolution" { size = $3 } END { print size }' "$scratch/report")
    case "$last" in
    full) echo "full full 100%" ;;
    *x*)
        awk -v s="$last" -v w="$width" -v h="$height" 'BEGIN { split(s, d, "x");
            printf "%s %s %.1f%% --scale %.6f\n", s, s, 100 * d[1] * d[2] / (w * h), d[2] / h }' ;;
    *)
        awk -v s="$last" -v w="$width" -v h="$height" 'BEGIN { band = int(s * h / w + 0.5);
            printf "%s²-square %sx%d %.1f%% --reduced %s\n", s, s, band, 100 * s * band / (w * h), s }' ;;
    esac
}

# Frames a second over the last ten seconds of the report.
recent_rate() {
    awk '$1 == "frames" { t[n] = $2; c[n] = $3; n++ }
        END { for (i = n - 1; i > 0 && t[n - 1] - t[i - 1] <= 10; i--);
              printf "%.1f\n", (c[n - 1] - c[i]) / (t[n - 1] - t[i]) }' "$scratch/report"
}

echo "binary: $binary ($(uptime | sed 's/.*load/load/'))"
echo "| window | drawn | shown | share of pixels | fps (monitor 60) | PSNR dB |"
echo "|---|---|---|---|---|---|"
for size in 1920x1080 1280x720 320x240; do
    width=${size%x*}
    height=${size#*x}
    launch_x_server "Xvfb of $size" "$scratch/xvfb.log" Xvfb -screen 0 "${size}x24" -nolisten tcp
    HOLLOWLIGHT_REPORT_FRAMES=1 "$binary" /s >/dev/null 2>"$scratch/report" &
    saver=$!
    sleep "$seconds"
    kill "$saver"
    wait "$saver" 2>/dev/null || true
    read -r drawn shown share option < <(drawn_size "$width" "$height")
    rate=$(recent_rate)
    # The option that draws the snapshot at that size (none for full resolution).
    read -ra at_size <<<"$option"
    "$binary" --snapshot "$scratch/full.png" --size "$size" --time 12.5
    "$binary" --snapshot "$scratch/drawn.png" --size "$size" --time 12.5 "${at_size[@]}"
    psnr=$(compare -metric PSNR "$scratch/drawn.png" "$scratch/full.png" null: 2>&1 | cut -d' ' -f1 || true)
    echo "| $size | $drawn | $shown | $share | $rate | $psnr |"
    # HOLLOWLIGHT_BENCH_PICTURES=DIR keeps both snapshots there, to be looked at.
    if [ -n "${HOLLOWLIGHT_BENCH_PICTURES:-}" ]; then
        cp "$scratch/full.png" "$HOLLOWLIGHT_BENCH_PICTURES/full-$size.png"
        cp "$scratch/drawn.png" "$HOLLOWLIGHT_BENCH_PICTURES/drawn-$size.png"
    fi
    kill "$x_server_pid"
    wait "$x_server_pid" 2>/dev/null || true
done
