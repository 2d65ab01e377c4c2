# Both Windows installers, as files (Wine here runs 64-bit programs only, so the 32-bit one is
# never run): each is a Windows program of its own architecture, and 7-Zip, which reads NSIS
# installers, finds in it the saver of that architecture, byte for byte the one the build
# shipped, bound for the system folder, and the uninstaller. The saver keeps the system's
# defences: loaded at a random address (DYNAMIC_BASE; HIGH_ENTROPY_VA spreads it over the
# 64-bit address space) and no code run from data (NX_COMPAT).
source "$(dirname "$0")/windows_lib.sh"

declare -A pe_type_of=([64]="PE32+ executable (GUI) x86-64" [32]="PE32 executable (GUI) Intel 80386")
declare -A defences_of=([64]="DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT" [32]="DYNAMIC_BASE NX_COMPAT")

# check_defences FILE BITS WHAT: the DLL characteristics of FILE hold those of its architecture.
check_defences() {
    local characteristics flag
    characteristics=$(objdump -p "$1" | sed -n '/^DllCharacteristics/,/^[^[:space:]]/p')
    for flag in ${defences_of[$2]}; do
        grep -qw "$flag" <<<"$characteristics" || fail "$3 is not $flag"
    done
}

for bits in 64 32; do
    installer=$(installer_of "$bits")
    name=$(basename "$installer")
    expected_type=${pe_type_of[$bits]}
    [[ "$(file -b "$installer")" == "$expected_type"* ]] ||
        fail "$name is \"$(file -b "$installer")\", not a $bits-bit Windows program"
    listing=$(7z l -ba -slt "$installer" | sed -n 's/^Path = //p')
    for path in '$SYSDIR/Hollowlight.scr' Uninstall.exe; do
        grep -qxF "$path" <<<"$listing" || fail "$name does not hold $path"
    done
    unpacked="$scratch/win$bits"
    7z x -y -o"$unpacked" "$installer" '$SYSDIR/Hollowlight.scr' >/dev/null ||
        fail "7z could not unpack the saver from $name"
    scr="$unpacked/\$SYSDIR/Hollowlight.scr"
    [[ "$(file -b "$scr")" == "$expected_type"* ]] ||
        fail "the saver in $name is \"$(file -b "$scr")\", not a $bits-bit Windows program"
    cmp -s "$scr" "$(shipped_scr_of "$bits")" ||
        fail "the saver in $name is not $(shipped_scr_of "$bits")"
    check_defences "$scr" "$bits" "the saver in $name"
done
finish
