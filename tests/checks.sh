# Sourced by every shell test: checks that fail are counted, and `finish` ends the test with the
# verdict. A test may define `explain_failures` to show what helps when a check has failed.
# A test whose X server or Wayland compositor has gone fails, naming it: its checks may have run
# on another.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/x-server"
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/wayland-compositor"
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

finish() {
    local gone
    gone=$(x_server_gone) && fail "$gone"
    gone=$(wayland_compositor_gone) && fail "$gone"
    if [ "$failures" -gt 0 ]; then
        declare -F explain_failures >/dev/null && explain_failures
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "all checks passed"
}
