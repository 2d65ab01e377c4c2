# While a preview runs, a second preview exits at once with status 0 and leaves the first one
# drawing. A host's saver in the same window is not guarded: hosts keep that rule themselves.
source "$(dirname "$0")/preview_lib.sh"

start_owner || finish
start_saver /p "$pane"
first=$saver_pid
wait_for_pane_drawn || fail "the first preview did not draw"
start_saver /p "$pane"
wait_for_exit 3 "$saver_pid"
[ "$status" = 0 ] || fail "second preview: status $status"
start_saver --window-id "$pane"
hosted=$saver_pid
wait_for_exit 2 "$hosted"
[ "$status" = running ] || fail "a hosted saver beside the preview: status $status"
kill "$hosted" 2>/dev/null
kill -0 "$first" 2>/dev/null || fail "the first preview ended"
kill -USR1 "$owner_pid"
wait_for_exit 1 "$first"
[ "$status" = 0 ] || fail "first preview: status $status after the pane was destroyed"
stop_owner
finish
