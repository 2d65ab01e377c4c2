# Debian's own checker of packages: its whole report is shown (information tags too), and an
# error fails the test, as does any hardening tag: the program is built with every hardening
# feature of Debian's build flags.
source "$(dirname "$0")/deb_lib.sh"

echo "lintian $(lintian --version | awk '{print $2}') on $(basename "$deb"):"
lintian --display-info --pedantic --fail-on error "$deb" >"$scratch/lintian.out" 2>&1
status=$?
grep -v "^running with root privileges" "$scratch/lintian.out"
[ "$status" = 0 ] || fail "lintian reports errors (status $status)"
grep -q ' hardening-' "$scratch/lintian.out" && fail "lintian finds hardening missing"
finish
