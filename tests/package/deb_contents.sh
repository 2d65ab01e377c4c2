# The Debian package: its control fields, exactly the files it should hold with their
# modes, and that what it installs works once unpacked (the program, the manual page, the
# desktop entry, the changelog).
source "$(dirname "$0")/deb_lib.sh"

field() { dpkg-deb -f "$deb" "$1"; }

check_field() {
    local name=$1 expected=$2 actual
    actual=$(field "$name")
    [ "$actual" = "$expected" ] || fail "$name is \"$actual\", expected \"$expected\""
}

check_field Package hollowlight
check_field Version "$version"
check_field Architecture "$(dpkg --print-architecture)"
check_field Section x11
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer \"$(field Maintainer)\" is not a name and an address"
# A summary and a long description of several lines.
[ "$(field Description | wc -l)" -ge 4 ] || fail "the description has no long part"
# Computed from the binary (libc, libstdc++) and the libraries GLFW opens at run time.
for needed in libc6 libstdc++6 libx11-6 libgl1 libxrandr2; do
    [[ ", $(field Depends)," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $(field Depends)"
done

hack=usr/libexec/xscreensaver/hollowlight
expected_files="lrwxrwxrwx ./usr/bin/hollowlight
-rwxr-xr-x ./$hack
-rw-r--r-- ./usr/share/applications/screensavers/hollowlight.desktop
-rw-r--r-- ./usr/share/doc/hollowlight/changelog.gz
-rw-r--r-- ./usr/share/doc/hollowlight/copyright
-rw-r--r-- ./usr/share/man/man6/hollowlight.6.gz
-rw-r--r-- ./usr/share/xscreensaver/config/hollowlight.xml"
actual_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $1, $6}' | sort -k2)
[ "$actual_files" = "$expected_files" ] || fail "the package's files differ:
$(diff <(echo "$expected_files") <(echo "$actual_files"))"
owners=$(dpkg-deb -c "$deb" | awk '{print $2}' | sort -u)
[ "$owners" = root/root ] || fail "files not owned by root: $owners"

# `hollowlight` on the PATH is a relative link to the program, as Debian wants links within /usr.
link=$(readlink "$root/usr/bin/hollowlight")
[ "$link" = ../libexec/xscreensaver/hollowlight ] || fail "/usr/bin/hollowlight points at '$link'"
[ "$(readlink -f "$root/usr/bin/hollowlight")" = "$(readlink -f "$root/$hack")" ] ||
    fail "/usr/bin/hollowlight does not reach the program"

# The installed program runs, through the link on the PATH: one frame off screen, on the test
# run's X server.
if "$root/usr/bin/hollowlight" --snapshot "$scratch/frame.png" --size 64x36 >/dev/null 2>"$scratch/snapshot.err"; then
    [ "$(identify -format '%wx%h' "$scratch/frame.png" 2>/dev/null)" = 64x36 ] ||
        fail "the installed program's snapshot is not a 64x36 picture"
else
    fail "the installed program could not render a snapshot: $(cat "$scratch/snapshot.err")"
fi

# Debian's gzip -9n: no name and no time stamp in the header (bytes 4-7 are the time).
for compressed in usr/share/man/man6/hollowlight.6.gz usr/share/doc/hollowlight/changelog.gz; do
    gzip -t "$root/$compressed" || fail "$compressed is not a valid gzip file"
    [ "$(od -An -tx1 -j4 -N4 "$root/$compressed" | tr -d ' ')" = 00000000 ] ||
        fail "$compressed carries a time stamp"
done

# The manual page formats without a warning and documents what the program accepts.
manual=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/hollowlight.6.gz" 2>"$scratch/man.err")
[ -s "$scratch/man.err" ] && fail "man reports: $(cat "$scratch/man.err")"
for topic in "RUN MODES" ENVIRONMENT "EXIT STATUS" /s /p /c --root -root --window-id -window-id \
    --window --snapshot --size --time --scale --verbose XSCREENSAVER_WINDOW DISPLAY HOLLOWLIGHT_REPORT_FRAMES \
    /usr/bin/hollowlight \
    SIGTERM SIGINT "Hollowlight $version"; do
    grep -qF -- "$topic" <<<"$manual" || fail "the manual page does not mention $topic"
done

# The changelog's latest entry is this version.
changelog_version=$(zcat "$root/usr/share/doc/hollowlight/changelog.gz" | dpkg-parsechangelog -l- -S Version)
[ "$changelog_version" = "$version" ] || fail "the changelog's latest entry is $changelog_version, not $version"

# The desktop entry starts the installed program in the hosts' mode.
desktop="$root/usr/share/applications/screensavers/hollowlight.desktop"
grep -qx "Exec=/$hack --root" "$desktop" || fail "the desktop entry's Exec: $(grep Exec= "$desktop")"
grep -qx "TryExec=/$hack" "$desktop" || fail "the desktop entry's TryExec: $(grep TryExec= "$desktop")"
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
fi
finish
