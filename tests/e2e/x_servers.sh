# launch_x_server, which starts every X server of the tests: servers started at the same time
# choose different displays and each answers there with its own screen; a server that cannot
# start is reported with its output; and a test whose server has gone fails, naming it.
set -uo pipefail
source "$(dirname "$0")/../checks.sh"

scratch=$(mktemp -d)
trap 'for file in "$scratch"/*.pid; do kill "$(cat "$file")" 2>/dev/null; done; rm -rf "$scratch"' EXIT

declare -A size_of=([first]=320x200 [second]=400x300 [third]=480x360)
for name in "${!size_of[@]}"; do
    (launch_x_server "$name" "$scratch/$name.log" Xvfb -screen 0 "${size_of[$name]}x24" -nolisten tcp &&
        echo "$x_server_pid" >"$scratch/$name.pid" && echo "$DISPLAY" >"$scratch/$name.display") &
done
wait
for name in "${!size_of[@]}"; do
    [ -s "$scratch/$name.display" ] || { fail "$name did not start: $(cat "$scratch/$name.log")"; continue; }
    display=$(cat "$scratch/$name.display")
    echo "$name: $display"
    size=$(DISPLAY=$display xdpyinfo | awk '/dimensions:/ {print $2}')
    [ "$size" = "${size_of[$name]}" ] || fail "$name answers on $display with a screen of $size, not ${size_of[$name]}"
done
[ "$(cat "$scratch"/*.display | sort -u | wc -l)" = "${#size_of[@]}" ] ||
    fail "servers share a display: $(cat "$scratch"/*.display | paste -sd' ')"

output=$(launch_x_server "with no screen" "$scratch/failed.log" Xvfb -screen 0 none 2>&1) &&
    fail "a server with an impossible screen started"
grep -q "the X server with no screen did not start" <<<"$output" || fail "no message names the failed server: $output"
grep -q "Invalid screen configuration" <<<"$output" || fail "the failed server's own output is not shown: $output"

# A test, in a shell of its own, whose server ends before its verdict.
output=$(
    failures=0
    launch_x_server "of the short test" "$scratch/short.log" Xvfb -screen 0 320x200x24 -nolisten tcp
    kill "$x_server_pid"
    wait "$x_server_pid" 2>/dev/null
    finish
) && fail "a test whose server had gone passed"
grep -q "FAIL: the X server of the short test on :[0-9]* (pid [0-9]*) has gone" <<<"$output" ||
    fail "the failure does not name the server: $output"
finish
