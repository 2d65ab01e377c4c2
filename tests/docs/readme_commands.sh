# Every command of the README's user part that starts with `hollowlight` runs as typed once the
# Debian package is installed: found on the PATH through the package's link, on a private Xvfb,
# ended by a key or, for a mode that no key ends, by SIGTERM after a while, as a host ends it.
# A command for Wayland desktops (--wayland) runs on a private headless sway instead, ended by a
# key typed there.
# Each ends with status 0 and writes nothing on standard error; a start writes nothing on
# standard output either, only --help and --version do. The commands are read from the README,
# so a new one is covered by itself.
#
# The package is unpacked into a scratch root whose usr/bin comes first on the PATH: the same
# files and the same relative link as an installed package, without changing the machine.
# Arguments: the source folder, the version and the folder of the packages (dist/).
set -uo pipefail

source_dir=$1
version=$2
dist=$3
scratch=$(mktemp -d)
trap 'kill "${x_server_pid:-}" 2>/dev/null; stop_wayland_compositor; rm -rf "$scratch"' EXIT
source "$(dirname "$0")/readme_lib.sh"
source "$source_dir/scripts/x-server"
source "$source_dir/scripts/wayland-compositor"

deb="$dist/hollowlight_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: no package $deb (scripts/package deb builds it)"; exit 1; }
dpkg-deb -x "$deb" "$scratch/root" || { echo "FAIL: dpkg-deb -x $deb"; exit 1; }
export PATH="$scratch/root/usr/bin:$PATH"
[ "$(command -v hollowlight)" = "$scratch/root/usr/bin/hollowlight" ] ||
    { echo "FAIL: the package puts no hollowlight on the PATH"; exit 1; }

# The user part ends where the developers' begins. A command is a line of a fenced block, or a
# code span in the text, that starts with `hollowlight`; spans with placeholders (<window id>,
# [options], FILE.png, a|b) are descriptions, not commands.
user_part() { sed '/^# For developers/,$d' "$source_dir/README.md"; }
readme_commands() {
    {
        user_part | awk '/^ *```/ { fenced = !fenced; next } fenced' | sed -E 's/^ +//' |
            grep -E '^hollowlight( |$)' | sed -E 's/ +#.*$//'
        outside_code <(user_part) | grep -oE '`hollowlight( [^`]*)?`' | tr -d '`' |
            grep -vE '[][<>|]|\b[A-Z]{2,}'
    } | awk '!seen[$0]++'
}
mapfile -t commands < <(readme_commands)
echo "${#commands[@]} commands in the README's user part"
for expected in "hollowlight --window" "hollowlight /s" "hollowlight --root --help"; do
    printf '%s\n' "${commands[@]}" | grep -qxF -- "$expected" || fail "'$expected' was not found in the README"
done

launch_x_server "Xvfb of $(basename "$0")" "$scratch/x-server.log" \
    Xvfb -screen 0 1280x720x24 -nolisten tcp || exit 1
x_display=$DISPLAY
launch_wayland_compositor "sway of $(basename "$0")" "$scratch/sway.log" 640x360 '#203040' || exit 1
wayland_display=$WAYLAND_DISPLAY

# end_by_key COMMAND: the key that ends a saver where COMMAND runs.
end_by_key() {
    if [[ "$1" =~ -wayland ]]; then
        # The headless seat has no keyboard until wtype makes one: give the saver time to take it.
        WAYLAND_DISPLAY=$wayland_display wtype -s 800 -k Escape -s 300 2>/dev/null
    else
        xdotool key Escape click 1 2>/dev/null
    fi
}

# in_its_session COMMAND: becomes COMMAND where it draws, on the sway for --wayland, else on the
# Xvfb, so that a signal to the process that runs it reaches the saver itself.
in_its_session() {
    if [[ "$1" =~ -wayland ]]; then
        exec env -u DISPLAY WAYLAND_DISPLAY="$wayland_display" bash -c "$1"
    else
        exec env -u WAYLAND_DISPLAY DISPLAY="$x_display" bash -c "$1"
    fi
}

# run_as_typed COMMAND: runs it in a scratch folder of its own; a command still running after
# 5 s gets Escape, then a click, and SIGTERM 5 s later.
run_as_typed() {
    local command=$1 folder pid status
    folder=$(mktemp -d "$scratch/run.XXXX")
    (cd "$folder" && in_its_session "$command") >"$folder/.out" 2>"$folder/.err" &
    pid=$!
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        end_by_key "$command"
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -0 "$pid" 2>/dev/null && echo "'$command': still running after a key, ended by SIGTERM"
        kill -TERM "$pid" 2>/dev/null
    fi
    wait "$pid"
    status=$?
    [ "$status" = 0 ] || fail "'$command': status $status"
    [ -s "$folder/.err" ] && fail "'$command' wrote on standard error: $(head -c 300 "$folder/.err")"
    if [[ ! "$command" =~ -(-)?(help|version) ]] && [ -s "$folder/.out" ]; then
        fail "'$command' wrote on standard output: $(tr '\r\t\n' '   ' <"$folder/.out" | head -c 200)"
    fi
    if [[ "$command" =~ --snapshot\ ([^ ]+) ]]; then
        [ -s "$folder/${BASH_REMATCH[1]}" ] || fail "'$command' wrote no ${BASH_REMATCH[1]}"
    fi
    echo "ran: $command"
}
for command in "${commands[@]}"; do
    run_as_typed "$command"
done
finish
