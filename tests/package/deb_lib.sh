# Shared by the tests of the Debian package: the package in dist/, unpacked into a scratch root.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

deb="$dist/hollowlight_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
    echo "FAIL: no package $deb (scripts/package builds it)"
    exit 1
fi

# The package's files, unpacked into a scratch root.
root="$scratch/root"
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x could not unpack $deb"
