# Shared by the Wayland end-to-end tests. Each test script gets the saver's path and the virtual
# pointer's, and runs on a headless sway of its own, started by start_sway, whose outputs have a
# magenta background, a colour the scene never shows.
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/scene_check.sh"
virtual_pointer=$2
background='#ff00ff'
scratch=$(mktemp -d)
trap 'end_children; stop_wayland_compositor; rm -rf "$scratch" "$saver_errors"' EXIT

end_children() {
    for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done
}

explain_failures() {
    [ -s "$saver_errors" ] && { echo "the savers' standard error:"; cat "$saver_errors"; }
    [ -s "$scratch/sway.log" ] && { echo "sway's log (its end):"; tail -n 30 "$scratch/sway.log"; }
}

# start_sway SIZE: sway with HEADLESS-1 of SIZE for the rest of the script.
start_sway() {
    launch_wayland_compositor "sway of $(basename "$0")" "$scratch/sway.log" "$1" "$background" || exit 1
}

# add_output NAME SIZE: a new headless output, which sway names HEADLESS-2, -3... in turn, of SIZE.
add_output() {
    swaymsg -q create_output && swaymsg -q output "$1" resolution "$2" ||
        fail "could not add the output $1 of $2"
}

# start_wayland_saver ARGS...: starts the saver with the frame report, which goes to $report
# (and, when the saver has ended, to the savers' standard error shown on failure).
start_wayland_saver() {
    report=$scratch/report.$((${#children[@]}))
    HOLLOWLIGHT_REPORT_FRAMES=1 "$saver" "$@" >/dev/null 2>"$report" &
    saver_pid=$!
    children+=("$saver_pid")
}

# frame_counts: the counts of the report's last line, one an output.
frame_counts() {
    grep '^frames .*[0-9]$' "$report" | tail -n1 | cut -d' ' -f3-
}

# wait_for_frames OUTPUTS [SECONDS]: waits, 40 seconds unless told (software OpenGL starts slowly
# on a loaded machine), until the report counts OUTPUTS outputs with at least three frames each.
wait_for_frames() {
    for _ in $(seq $((${2:-40} * 10))); do
        frame_counts | awk -v n="$1" '{ ok = NF == n; for (i = 1; i <= NF; i++) ok = ok && $i >= 3; exit !ok }' &&
            return 0
        kill -0 "$saver_pid" 2>/dev/null || break
        sleep 0.1
    done
    fail "the saver did not draw on $1 output(s) (last counts: $(frame_counts))"
    return 1
}

# saver_ended STATUS WHAT: the saver has ended within 5 seconds with STATUS.
saver_ended() {
    wait_for_exit 5 "$saver_pid"
    [ "$status" = "$1" ] || fail "$2: status $status, not $1"
    stop_wayland_saver
}

# stop_wayland_saver: ends the saver if it still runs; its standard error joins the others'.
stop_wayland_saver() {
    stop_saver
    cat "$report" >>"$saver_errors"
}

# saver_message: what the saver wrote to standard error besides its frame report.
saver_message() {
    grep -v -e '^frames ' -e '^resolution ' "$report"
}

# shot OUTPUT FILE: a screenshot of that output.
shot() {
    grim -o "$1" "$2" || fail "no screenshot of $1"
}

# check_covered FILE WHAT: the gourd fills the screenshot: its lit orange rind (red over green
# over blue, as scene_check.sh knows it) covers most of the middle and reaches into every
# quarter, so the picture spans the whole output, and none of the background shows. (The sky
# and grass that check_scene also looks for come and go as the camera sways over a longer run.)
check_covered() {
    local file=$1 what=$2 width height half_w half_h x y seen rind='r > g && g > b && r > 0.24'
    read -r width height < <(identify -format '%w %h\n' "$file")
    half_w=$((width / 2)) half_h=$((height / 2))
    seen=$(colour_count "$file" "$((width / 3))x$((height / 3))+$((width / 3))+$((height / 3))" "$rind")
    [ "$seen" -ge $((width * height / 18)) ] || fail "$what: only $seen orange pixels in the middle"
    for x in 0 "$half_w"; do
        for y in 0 "$half_h"; do
            seen=$(colour_count "$file" "${half_w}x$half_h+$x+$y" "$rind")
            [ "$seen" -ge $((half_w * half_h / 10)) ] || fail "$what: only $seen orange pixels in the quarter at +$x+$y"
        done
    done
    seen=$(colour_count "$file" "${width}x$height+0+0" 'r > 0.9 && g < 0.1 && b > 0.9')
    [ "$seen" = 0 ] || fail "$what: $seen pixels of the background show"
}
