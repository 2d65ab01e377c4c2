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

deb="$dist/hollowlight_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    echo "FAIL: no package $deb (scripts/package builds it)"
    exit 1
fi

# The package's files, unpacked into a scratch root.
root="$scratch/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x could not unpack $deb"
