# xsecurelock's saver multiplexer on its own (as the locker starts it: one window per monitor,
# the saver started as SAVER -root with XSCREENSAVER_WINDOW in decimal), or the real locker
# with its blanking off: one saver per monitor that keeps running and shows the scene, and
# SIGTERM to the host ends every saver within 3 seconds.
source "$(dirname "$0")/lib.sh"

host=$2
monitors=$3
start_x_server "$monitors"

export XSECURELOCK_SAVER="$hack"
case "$host" in
    multiplex)
        root=$(xwininfo -root | awk '/Window id:/ {print $4}')
        XSCREENSAVER_WINDOW=$((root)) start_host /usr/libexec/xsecurelock/saver_multiplex
        ;;
    lock)
        XSECURELOCK_BLANK_TIMEOUT=-1 start_host xsecurelock
        ;;
esac

savers_stay_and_draw "$monitors" "xsecurelock-$host-$monitors-monitors" || cat "$scratch/hosts.out"

stop_host
finish
