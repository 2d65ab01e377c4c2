# The README's swayidle recipe for sway, taken from the README and run as written, with its two
# timeouts shortened to 2 and 10 seconds: sway accepts it as a config line; run as sway runs an
# `exec` line, its first timeout starts the saver, which draws; the second timeout still fires
# while the saver runs (the saver holds no idle inhibitor), ends it and starts the locker; and
# in a second run, motion of the virtual pointer ends the saver through the recipe's resume.
# The recipe ends savers by name, so each run has a process namespace of its own, where it sees
# no other saver of this machine.
source "$(dirname "$0")/lib.sh"
readme=$(dirname "$0")/../../README.md
first_timeout=2
second_timeout=10

# The code block of the README's Wayland section that begins with `exec swayidle`.
recipe=$(awk '/^### / { section = $0 }
    section == "### Wayland desktops" && /^```/ {
        if (!inside) { inside = 1; next }
        if (block ~ /^exec swayidle/) { printf "%s", block; exit }
        inside = 0; block = ""; next }
    inside { block = block $0 "\n" }' "$readme")
[ "$(grep -o 'timeout [0-9]*' <<<"$recipe" | wc -l)" = 2 ] ||
    { fail "no sway recipe with two timeouts in the README's Wayland section: '$recipe'"; finish; }
recipe=$(perl -pe 'BEGIN { @t = ('"$first_timeout, $second_timeout"') } s/timeout \d+/"timeout " . shift @t/ge' <<<"$recipe")
echo "the recipe, with its timeouts shortened:"
echo "$recipe"

new_runtime_folder
printf '%s\n' "$recipe" >"$wayland_runtime_folder/config"
chmod 0644 "$wayland_runtime_folder/config"
timeout 30 "${as_compositor_user[@]}" sway --validate -c "$wayland_runtime_folder/config" >"$scratch/validate.log" 2>&1 ||
    fail "sway refuses the recipe: $(grep ERROR "$scratch/validate.log")"
rm -rf "$wayland_runtime_folder"
start_sway 320x240

# The recipe's programs find the saver of this build as `hollowlight`.
export PATH="$(dirname "$saver"):$PATH"

# start_recipe: runs the recipe's command as sway's `exec` does (`sh -c`, here in a process
# namespace of its own) and sets recipe_pid to that namespace's first process; the saver's
# frame report goes to $report.
start_recipe() {
    report=$scratch/recipe.$((${#children[@]}))
    HOLLOWLIGHT_REPORT_FRAMES=1 unshare --pid --fork --mount-proc \
        sh -c "${recipe#exec }" >/dev/null 2>"$report" &
    children+=("$!")
    for _ in $(seq 50); do
        recipe_pid=$(pgrep -P "$!") && return
        sleep 0.1
    done
    fail "the recipe did not start"
}

# end_recipe: ends everything in the recipe's namespace, which goes with its first process; only
# SIGKILL reaches that one from outside (unshare itself ignores SIGTERM while it waits).
end_recipe() {
    [ -n "${recipe_pid:-}" ] || return
    kill -KILL "$recipe_pid"
    wait "${children[-1]}" 2>/dev/null
    recipe_pid=
    cat "$report" >>"$saver_errors"
}

end_children() {
    end_recipe
    for pid in "${children[@]}"; do kill "$pid" 2>/dev/null; done
}

# in_recipe NAME: the pid of the live program NAME in the recipe's namespace.
in_recipe() {
    pgrep --ns "$recipe_pid" --nslist pid -x "$1" -r R,S,D
}

# wait_for_program SECONDS NAME: waits until NAME runs in the recipe's namespace.
wait_for_program() {
    for _ in $(seq $(($1 * 10))); do
        in_recipe "$2" >/dev/null && return 0
        sleep 0.1
    done
    return 1
}

start_recipe
started=$(date +%s)
wait_for_program 10 hollowlight || fail "the first timeout did not start the saver"
saver_pid=$(in_recipe hollowlight)
wait_for_frames 1 "$second_timeout"
echo "saver started after $(($(date +%s) - started)) s"
while [ "$(($(date +%s) - started))" -lt "$((second_timeout - 1))" ]; do
    sleep 0.2
done
in_recipe hollowlight >/dev/null || fail "the saver ended before the second timeout"
wait_for_program 8 swaylock || fail "the second timeout did not start the locker"
in_recipe hollowlight >/dev/null && fail "the second timeout did not end the saver"
end_recipe

start_recipe
wait_for_program 10 hollowlight || fail "the first timeout did not start the saver (second run)"
saver_pid=$(in_recipe hollowlight)
wait_for_frames 1 "$((second_timeout - 4))"
"$virtual_pointer" motion 10 10 wait 200 || fail "virtual_pointer failed"
for _ in $(seq 30); do
    in_recipe hollowlight >/dev/null || break
    sleep 0.1
done
in_recipe hollowlight >/dev/null && fail "motion did not end the saver"
in_recipe swaylock >/dev/null && fail "the locker ran: the saver drew too late to test the resume"
end_recipe
finish
