# Sourced by every shell test: checks that fail are counted, and `finish` ends the test with the
# verdict. A test may define `explain_failures` to show what helps when a check has failed.
failures=0

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

finish() {
    if [ "$failures" -gt 0 ]; then
        declare -F explain_failures >/dev/null && explain_failures
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "all checks passed"
}
