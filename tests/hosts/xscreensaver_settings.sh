# XScreenSaver's settings program, with no daemon, as a user first meets the saver: with the
# installed saver listed in ~/.xscreensaver and selected, it runs the saver in its preview pane,
# where the scene shows; choosing the next display mode with the arrow under the list ends the
# saver within 3 seconds; selected again in the list, it runs again, and the dialog's Close
# button leaves no saver behind. Without a window manager the dialog takes no keys, so the test
# clicks, at places measured from the dialog's corners; the dialog's title, which names the
# selected mode, shows that a click landed.
source "$(dirname "$0")/lib.sh"

# The dialog sizes itself to the screen; on 800x600 its Close button would be off the screen.
launch_x_server "Xvfb for xscreensaver-settings" "$scratch/x-server.out" \
    Xvfb -screen 0 1280x800x24 -nolisten tcp || { echo "FAIL: no Xvfb could be started"; exit 1; }
x_server=$x_server_pid

cat >"$home/.xscreensaver" <<SETTINGS
mode: one
selected: 0
programs: GL: $hack --root \n
SETTINGS
start_host xscreensaver-settings
explain_failures() {
    echo "what xscreensaver-settings and the savers wrote:"
    tail -n 20 "$scratch/hosts.out"
}

# wait_for_window NAME SECONDS: the id of the window named NAME (a regular expression) once it
# exists, within SECONDS; nothing when it does not.
wait_for_window() {
    local deadline=$(($(date +%s) + $2))
    while [ "$(date +%s)" -le "$deadline" ]; do
        xdotool search --name "$1" 2>/dev/null | head -n1 | grep . && return 0
        sleep 0.1
    done
    return 1
}

# click_from_corner WINDOW RIGHT BOTTOM: a click RIGHT pixels from WINDOW's left edge (from its
# right edge when negative) and BOTTOM pixels above its bottom edge.
click_from_corner() {
    local WIDTH HEIGHT x=$2
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
    [ "$x" -lt 0 ] && x=$((WIDTH + x))
    xdotool mousemove --window "$1" "$x" "$((HEIGHT - $3))" click 1
}

# highlighted_row DIALOG: the top and the height of the list's highlighted row, in pixels from
# the dialog's top, found by its blue in a column at the list's left edge.
highlighted_row() {
    import -window "$1" "$scratch/dialog.png"
    convert "$scratch/dialog.png" -crop 1x+26+0 +repage txt:- |
        awk -F'[,:() ]+' 'NR > 1 && $2 > 140 && $5 > 180 && $3 < 100 { if (!top) top = $2; last = $2 }
            END { if (top) print top, last - top + 1 }'
}

# title_after_click WINDOW: WINDOW's title once it has changed, within 3 seconds.
title_after_click() {
    local before after
    before=$(xdotool getwindowname "$1")
    for _ in $(seq 30); do
        after=$(xdotool getwindowname "$1" 2>/dev/null) || return 0
        [ "$after" != "$before" ] && break
        sleep 0.1
    done
    echo "$after"
}

preview=$(wait_for_window '^XScreenSaver Settings Preview$' 30) ||
    { fail "xscreensaver-settings showed no preview pane"; finish; }
dialog=$(xwininfo -children -id "$preview" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
title=$(xdotool getwindowname "$dialog")
[ "$title" = "XScreenSaver: Hollowlight Settings" ] || fail "the dialog selected another mode: $title"

if wait_for_savers 1 30; then
    saver=$(saver_pids)
    window=$(tr '\0' '\n' <"/proc/$saver/environ" | sed -n 's/^XSCREENSAVER_WINDOW=//p')
    [ "$((window))" = "$((preview))" ] ||
        fail "the saver draws in $window, not in the preview pane $preview: $(ps -o args= -p "$saver")"
else
    fail "not one saver running for the preview: $(saver_count)"
fi

# Without the daemon, the dialog offers to start it, five seconds in, in a box over the
# preview; Cancel keeps it away.
if warning=$(wait_for_window '^Warning$' 15); then
    click_from_corner "$warning" -47 20
    for _ in $(seq 30); do
        xdotool search --name '^Warning$' >/dev/null 2>&1 || break
        sleep 0.1
    done
fi

shot="$build/hosts-xscreensaver-settings.png"
seen=
for _ in $(seq 30); do
    if output=$(import -window "$preview" "$shot" 2>&1); then
        output=$(failures=0; check_scene "$shot" "the preview pane"; exit "$failures") &&
            { seen=yes; break; }
    fi
    sleep 1
done
[ -n "$seen" ] || { echo "$output"; fail "the scene is not in the preview pane ($shot)"; }

# The arrow pointing down, under the list, selects the next display mode and, as it would have
# the daemon show that mode on the whole screen, ends the preview.
click_from_corner "$dialog" 166 203
title=$(title_after_click "$dialog")
echo "the arrow selected the next mode: $title"
[ "$title" != "XScreenSaver: Hollowlight Settings" ] || fail "the arrow under the list did not select another mode"
since=$(date +%s%N)
if wait_for_no_saver 3; then
    echo "the saver ended $(elapsed_ms "$since") ms after the next mode was chosen"
else
    fail "the saver still runs 3 s after the next mode was chosen"
fi

# A click on the row above the highlighted one selects the saver again, in a new preview.
read -r top height < <(highlighted_row "$dialog")
if [ -n "$top" ]; then
    xdotool mousemove --window "$dialog" 100 $((top - height / 2)) click 1
    title=$(title_after_click "$dialog")
    [ "$title" = "XScreenSaver: Hollowlight Settings" ] || fail "the row above selected $title"
    wait_for_savers 1 30 || fail "not one saver running after it was selected again: $(saver_count)"
else
    fail "no highlighted row in the list"
fi

# Close, at the dialog's bottom right, ends the program and the saver of its preview.
click_from_corner "$dialog" -48 23
for _ in $(seq 100); do
    kill -0 "$host_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$host_pid" 2>/dev/null && fail "xscreensaver-settings still runs 10 s after Close"
wait_for_no_saver 3 || fail "$(saver_count) saver(s) left running 3 s after Close"
finish
