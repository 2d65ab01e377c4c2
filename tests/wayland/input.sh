# Ending on Wayland: a key typed with wtype or a click of the virtual pointer ends the saver with
# status 0; moving the pointer and turning the wheel do not; SIGTERM and SIGINT end it with 0;
# and when the compositor is killed under it, the saver ends by itself with status 1 and a
# message.
source "$(dirname "$0")/lib.sh"

start_sway 320x240

# ends_on WHAT COMMAND...: a drawing saver ends with 0 on what COMMAND does.
ends_on() {
    local what=$1
    shift
    start_wayland_saver --wayland
    wait_for_frames 1 || return
    "$@" || fail "$what: $1 failed"
    saver_ended 0 "$what"
}

# The seat has no keyboard nor pointer until wtype or virtual_pointer makes one, and the saver
# fetches its own only then: both wait before the event.
ends_on "a key typed with wtype" wtype -s 800 -k space
ends_on "a click of the virtual pointer" "$virtual_pointer" wait 800 motion 5 5 button

start_wayland_saver --wayland
wait_for_frames 1
"$virtual_pointer" wait 800 motion 40 30 motion -25 10 wheel 2 wheel -3 wait 500 ||
    fail "virtual_pointer failed"
wait_for_exit 1 "$saver_pid"
[ "$status" = running ] || fail "moving the pointer or turning the wheel ended the saver (status $status)"
kill -TERM "$saver_pid"
saver_ended 0 SIGTERM

start_wayland_saver --wayland
wait_for_frames 1
kill -INT "$saver_pid"
saver_ended 0 SIGINT

start_wayland_saver --wayland
wait_for_frames 1
kill -KILL "$wayland_compositor_pid"
wait_for_exit 10 "$saver_pid"
[ "$status" = 1 ] || fail "with its compositor killed, the saver's status is $status, not 1"
message=$(saver_message)
echo "with its compositor killed: status $status, '$message'"
grep -qiE 'wayland|compositor' <<<"$message" ||
    fail "the saver ended without a message naming its compositor when that was killed"
stop_wayland_saver
stop_wayland_compositor
finish
