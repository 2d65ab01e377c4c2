# Shared by the tests of the Windows installers. Three more arguments: the 64-bit and the 32-bit
# release build folders, whose resources/windows/Hollowlight.scr is the saver each installer
# ships, and the 64-bit test build (its test programs).
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

declare -A build_of=([64]=$3 [32]=$4)
test_build=$5

# installer_of BITS: the installer of that architecture in dist/; the test ends without it.
installer_of() {
    local installer="$dist/Hollowlight-$version-win$1-setup.exe"
    if [ ! -f "$installer" ]; then
        echo "FAIL: no installer $installer (scripts/package builds it)" >&2
        exit 1
    fi
    echo "$installer"
}

# shipped_scr_of BITS: the saver that the installer of that architecture holds.
shipped_scr_of() {
    echo "${build_of[$1]}/resources/windows/Hollowlight.scr"
}
