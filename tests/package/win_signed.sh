# Signed installers: with a throwaway certificate authority and a code-signing certificate of
# its own, scripts/package signs, with SHA-256, both installers, the saver in each and the
# uninstaller in each, into this test's folder (never dist/). The release builds' own savers
# stay unsigned, and settings that cannot sign (a wrong password, half the settings) stop the
# packaging before any installer is made. Packaged again with the clock five hours later, the
# signed installers are the same bytes: a signature is dated by the commit, not the clock.
source "$(dirname "$0")/windows_lib.sh"

package="$(dirname "$0")/../../scripts/package"
signed="$PWD/signed"

# A CA, and a code-signing certificate it issued, with its key and the chain in a PKCS#12 file.
make_certificates() {
    local subject="/O=Hollowlight tests"
    openssl req -x509 -newkey rsa:2048 -nodes -days 30 -subj "$subject/CN=Throwaway CA" \
        -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign,cRLSign \
        -keyout "$scratch/ca.key" -out "$scratch/ca.pem" 2>/dev/null &&
        openssl req -newkey rsa:2048 -nodes -subj "$subject/CN=Throwaway signer" \
            -keyout "$scratch/signer.key" -out "$scratch/signer.csr" 2>/dev/null &&
        openssl x509 -req -days 30 -in "$scratch/signer.csr" -CA "$scratch/ca.pem" \
            -CAkey "$scratch/ca.key" -CAcreateserial -out "$scratch/signer.pem" \
            -extfile <(printf '%s\n' basicConstraints=CA:FALSE keyUsage=critical,digitalSignature \
                extendedKeyUsage=codeSigning) 2>/dev/null &&
        openssl pkcs12 -export -inkey "$scratch/signer.key" -in "$scratch/signer.pem" \
            -certfile "$scratch/ca.pem" -passout pass:throwaway -out "$scratch/signer.p12"
}

# check_signed FILE WHAT: FILE carries a SHA-256 signature that the throwaway CA vouches for.
check_signed() {
    local report
    if ! report=$(osslsigncode verify -CAfile "$scratch/ca.pem" -in "$1" 2>&1); then
        fail "$2 is not signed by the throwaway certificate: $(tail -n 3 <<<"$report")"
        return
    fi
    grep -q "Message digest algorithm *: SHA256" <<<"$report" || fail "$2 is not signed with SHA-256"
}

make_certificates || { echo "FAIL: openssl could not make the certificates"; exit 1; }
export HOLLOWLIGHT_SIGNING_P12="$scratch/signer.p12"

# Settings that cannot sign stop the packaging: no unsigned installer is made instead.
while IFS='|' read -r what settings; do
    rm -rf "$signed"
    env $settings "$package" --output "$signed" windows >"$scratch/refused.out" 2>&1 &&
        fail "packaging with $what succeeded"
    [ -z "$(ls -A "$signed" 2>/dev/null)" ] || fail "packaging with $what left $(ls "$signed")"
done <<'CASES'
a wrong password|HOLLOWLIGHT_SIGNING_PASSWORD=wrong
no password|-u HOLLOWLIGHT_SIGNING_PASSWORD
no PKCS#12 file|HOLLOWLIGHT_SIGNING_P12= HOLLOWLIGHT_SIGNING_PASSWORD=throwaway
CASES

# package_signed FOLDER [COMMAND...]: the signed installers into FOLDER, packaged through
# COMMAND when one is given; the test ends if they cannot be made.
package_signed() {
    local folder=$1
    shift
    HOLLOWLIGHT_SIGNING_PASSWORD=throwaway "$@" "$package" --output "$folder" windows \
        >"$scratch/package.out" 2>&1 || {
        tail -n 30 "$scratch/package.out"
        echo "FAIL: scripts/package could not sign"
        exit 1
    }
    grep -q "not signed" "$scratch/package.out" && fail "scripts/package says it did not sign"
}

package_signed "$signed"
# Only the programs that sign and pack see the later clock: CMake and Ninja would date the
# release builds' files in the future.
later="$PWD/signed-later"
rm -rf "$later"
package_signed "$later" env FAKETIME_ONLY_CMDS=makensis,osslsigncode faketime -f +5h

for bits in 64 32; do
    installer="$signed/Hollowlight-$version-win$bits-setup.exe"
    name=$(basename "$installer")
    [ -f "$installer" ] || { fail "no $name in $signed"; continue; }
    check_signed "$installer" "$name"
    cmp -s "$installer" "$later/$name" ||
        fail "$name signed 5 hours later is not the same bytes: $(cmp "$installer" "$later/$name" 2>&1)"
    unpacked="$scratch/win$bits"
    7z x -y -o"$unpacked" "$installer" '$SYSDIR/Hollowlight.scr' Uninstall.exe >/dev/null ||
        fail "7z could not unpack the saver and the uninstaller from $name"
    check_signed "$unpacked/\$SYSDIR/Hollowlight.scr" "the saver in $name"
    check_signed "$unpacked/Uninstall.exe" "the uninstaller in $name"
    osslsigncode verify -in "$(shipped_scr_of "$bits")" >/dev/null 2>&1 &&
        fail "$(shipped_scr_of "$bits") of the release build was signed"
done
finish
