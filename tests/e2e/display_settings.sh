# The X server's screen-saver settings stay the user's while the saver covers two monitors and
# after it ends, whichever way it ends: GLFW sets the timeout to 0 when a window takes a
# monitor, and the saver ends without GLFW's clean-up.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/monitors_lib.sh"

start_two_monitors
xset s 300 300
settings() { xset q | sed -n '/^Screen Saver:/,/timeout:/p' | tr -s ' \n' ' '; }
user_settings=$(settings)
case "$user_settings" in
*"prefer blanking: yes allow exposures: yes timeout: 300 cycle: 300"*) ;;
*) fail "xset s 300 300 gave: $user_settings" ;;
esac

# A shader that does not compile makes a start-up failure after the windows have taken their
# monitors: Mesa reads a replacement for a shader of the same source from MESA_SHADER_READ_PATH.
# The first run writes the shaders' sources (named by their hash) to find the vertex shader's.
shaders=$(mktemp -d)
mkdir "$shaders/dump" "$shaders/broken"

# ends_by HOW EXPECTED-STATUS ACTION...: starts the saver, checks the settings while it runs,
# ends it by ACTION and checks the status and the settings after.
ends_by() {
    local how=$1 expected=$2 window
    shift 2
    wait_for_windows Hollowlight 2 || { fail "$how: no windows"; stop_saver; return; }
    let_it_draw 0.5
    [ "$(settings)" = "$user_settings" ] || fail "$how: while running: $(settings)"
    window=$(xdotool search --onlyvisible --name '^Hollowlight$' | head -n1)
    "$@" "$window"
    wait_for_exit 5 "$saver_pid"
    [ "$status" = "$expected" ] || fail "$how: status $status, not $expected"
    [ "$(settings)" = "$user_settings" ] || fail "$how: after the end: $(settings)"
}

press() { xdotool mousemove 200 200 key "$1"; }
key() { press x; }
escape() { press Escape; }
click() { xdotool mousemove 1500 300 click 1; }
close_request() { "$close_request" "$1"; }
terminate() { kill -TERM "$saver_pid"; }
# Both of the failure's message boxes (the compiler's log, then the failure) are dismissed.
dismiss_boxes() {
    local box
    for _ in 1 2; do
        box=$(wait_for_window Debug) || { fail "no message box"; return; }
        xdotool windowfocus --sync "$box" key Return
        sleep 0.3
    done
}

settle
MESA_SHADER_DUMP_PATH="$shaders/dump" "$saver" /s >/dev/null 2>>"$saver_errors" &
saver_pid=$!
children+=("$saver_pid")
ends_by key 0 key
for way in escape click close_request terminate; do
    start_saver /s
    ends_by "$way" 0 "$way"
done

vertex_shader=$(ls "$shaders/dump" | grep '^VS_' | head -n1)
if [ -z "$vertex_shader" ]; then
    fail "Mesa wrote no shader source to replace"
else
    echo "this is not GLSL" >"$shaders/broken/$vertex_shader"
    settle
    MESA_SHADER_READ_PATH="$shaders/broken" "$saver" /s >/dev/null 2>>"$saver_errors" &
    saver_pid=$!
    children+=("$saver_pid")
    ends_by "start-up failure" 1 dismiss_boxes
fi
rm -rf "$shaders"
finish
