# Shared by the package tests. Each script gets the project's version and the folder the
# packages are built into (dist/); failures are counted and reported at the end.
set -uo pipefail

version=$1
dist=$2
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

finish() {
    if [ "$failures" -gt 0 ]; then
        echo "$failures check(s) failed"
        exit 1
    fi
    echo "all checks passed"
}
