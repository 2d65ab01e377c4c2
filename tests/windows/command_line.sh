# A .scr has no console: --help and --version answer in a message box and end with 0 once it is
# dismissed, an unknown option is refused in one and ends with 2; no saver window opens. The
# --help box lists only what runs on Windows.
source "$(dirname "$0")/wine_lib.sh"
box_text=$5

# replies_in_a_box DESCRIPTION STATUS ARGS...: a box captioned "Hollowlight" appears; Return
# dismisses it and the saver ends with STATUS.
replies_in_a_box() {
    local description=$1 expected=$2 box
    shift 2
    start_saver "$@"
    box=$(wait_for_window Hollowlight) || { fail "$description: no message box"; return; }
    eval "$(xdotool getwindowgeometry --shell "$box")"
    [ "$WIDTH" -lt 800 ] || fail "$description: a window ${WIDTH} wide, not a message box"
    xdotool search --onlyvisible --name '^Debug$' >/dev/null 2>&1 && fail "$description: a failed start"
    last_box_text=$(wine "$box_text" Hollowlight 2>/dev/null | tr -d '\r')
    xdotool windowfocus --sync "$box" key Return
    wait_for_exit 10 "$saver_pid"
    [ "$status" = "$expected" ] || { fail "$description: status $status"; stop_saver; }
}
replies_in_a_box "--help" 0 --help
# Only what runs on Windows: the X screen-saver hosts' modes are left out.
for word in /s /p /c --window --snapshot --fps --delay --verbose --help --version; do
    grep -qF -- " $word" <<<"$last_box_text" || fail "the --help box does not list $word"
done
for word in --root -root --window-id XSCREENSAVER_WINDOW; do
    grep -qF -- "$word" <<<"$last_box_text" && fail "the --help box lists $word, which means nothing on Windows"
done
replies_in_a_box "-version" 0 -version
replies_in_a_box "--root --help" 0 --root --help
replies_in_a_box "an unknown option" 2 /s --widnow
replies_in_a_box "a bad delay" 2 /s --delay 12abc
finish
