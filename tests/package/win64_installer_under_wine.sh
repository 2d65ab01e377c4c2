# The 64-bit installer under Wine, in a fresh prefix of its own (wineprefix/ in the test's
# folder, kept after a failure for inspection): /S puts the saver the build shipped into
# system32 and registers the uninstaller, the saver runs from there (/c shows the About window),
# and the uninstaller with /S takes everything away again. It clears the user's screen saver
# when that names the removed file in any spelling, and leaves another saver chosen alone.
# Installed interactively, the last page's Finish asks the screen-saver settings to select the
# installed saver; Wine has no such settings, so the Windows build's desk_cpl_recorder stands in
# for them and records what it is asked. Runs on the X server named by DISPLAY.
source "$(dirname "$0")/windows_lib.sh"
source "$(dirname "$0")/../windows/registry.sh"

[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X server for Wine (DISPLAY is not set)"; exit 1; }
installer=$(installer_of 64)
shipped_scr=$(shipped_scr_of 64)
desk_cpl="$test_build/tests/windows/desk.cpl"
[ -f "$desk_cpl" ] || { echo "FAIL: no $desk_cpl (scripts/test-windows builds it)"; exit 1; }
source "$(dirname "$0")/../../cmake/toolchains/wine-env.sh"
export WINEPREFIX="$PWD/wineprefix"
drive_c="$WINEPREFIX/drive_c"
installed_scr="$drive_c/windows/system32/Hollowlight.scr"
own_folder="$drive_c/Program Files/Hollowlight"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Hollowlight'
desktop_key='HKCU\Control Panel\Desktop'

wineserver -k 2>/dev/null
rm -rf "$WINEPREFIX"
wineboot -i </dev/null >/dev/null 2>&1
wineserver -w
cp "$desk_cpl" "$drive_c/windows/system32/desk.cpl"

# The prefix as the checks see it: its files (the user's Temp folder aside, where an NSIS
# uninstaller leaves the empty folder its running copy worked from) and its registry.
snapshot() {
    find "$drive_c" -path "$drive_c/users/*/Temp" -prune -o -print | sort
    local key
    for key in 'HKLM\Software' 'HKCU\Software' 'HKCU\Control Panel'; do
        wine reg export "$key" "$scratch/export.reg" /y >/dev/null 2>&1
        iconv -f UTF-16 -t UTF-8 "$scratch/export.reg" | tr -d '\r'
    done
}

install() {
    wine "$installer" /S || fail "the installer with /S: status $?"
}

check_installed() {
    cmp -s "$installed_scr" "$shipped_scr" || fail "system32 does not hold $shipped_scr"
    [ -f "$own_folder/Uninstall.exe" ] || fail "no uninstaller in Program Files\\Hollowlight"
    local name expected actual
    while IFS='|' read -r name expected; do
        actual=$(registry_value "$uninstall_key" "$name")
        [ "$actual" = "$expected" ] || fail "Uninstall key: $name is \"$actual\", not \"$expected\""
    done <<EOF
DisplayName|Hollowlight
DisplayVersion|$version
Publisher|Duskworks
UninstallString|"C:\\Program Files\\Hollowlight\\Uninstall.exe"
QuietUninstallString|"C:\\Program Files\\Hollowlight\\Uninstall.exe" /S
EOF
    # The size in KiB: at least the saver's.
    local size
    size=$(registry_value "$uninstall_key" EstimatedSize)
    [ $((size)) -ge $(($(stat -c %s "$shipped_scr") / 1024)) ] ||
        fail "Uninstall key: EstimatedSize is \"$size\", less than the saver's size"
}

# wait_for_window NAME-PATTERN: prints the id of the first visible window whose name matches,
# waiting up to 30 seconds; nothing when there is none.
wait_for_window() {
    local window
    for _ in $(seq 300); do
        window=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1)
        [ -n "$window" ] && { echo "$window"; return; }
        sleep 0.1
    done
}

# Without /S, with the offer on the last page taken: Return presses the page's Finish button,
# once the installation has written its Uninstall key (Return is ignored while it installs).
install_interactively() {
    local record="$scratch/desk_cpl.txt" setup window
    HOLLOWLIGHT_DESK_CPL_RECORD=$(winepath -w "$record") wine "$installer" &
    setup=$!
    window=$(wait_for_window '^Hollowlight Setup')
    if [ -z "$window" ]; then
        fail "the installer shows no window without /S"
        kill "$setup"
        return
    fi
    for _ in $(seq 300); do
        wine reg query "$uninstall_key" >/dev/null 2>&1 && break
        sleep 0.1
    done
    for _ in $(seq 100); do
        kill -0 "$setup" 2>/dev/null || break
        xdotool windowfocus --sync "$window" key Return 2>/dev/null
        sleep 0.3
    done
    wait "$setup" || fail "the installer without /S: status $?"
    # The settings are started and not waited for.
    for _ in $(seq 100); do
        [ -s "$record" ] && break
        sleep 0.1
    done
    local asked
    asked=$(cat "$record" 2>/dev/null)
    [ "$asked" = 'C:\windows\system32\Hollowlight.scr' ] ||
        fail "Finish asked the screen-saver settings to select \"$asked\", not the installed saver"
}

# The installed saver shows its About window, and Alt+F4 ends it with status 0.
check_installed_saver_runs() {
    wine 'C:\windows\system32\Hollowlight.scr' /c >/dev/null 2>&1 &
    local saver=$! window
    window=$(wait_for_window '^About$')
    if [ -z "$window" ]; then
        fail "the installed saver shows no About window with /c"
        kill "$saver"
    else
        xdotool windowfocus --sync "$window" key alt+F4
    fi
    wait "$saver"
    local status=$?
    [ -z "$window" ] || [ "$status" = 0 ] || fail "the installed saver's /c: status $status"
}

# uninstall SCREEN-SAVER: chooses SCREEN-SAVER as the user's screen saver, uninstalls with /S
# and waits until the copy of the uninstaller that does the removing has ended.
uninstall() {
    set_registry_value "$desktop_key" SCRNSAVE.EXE REG_SZ "$1"
    wine "C:\\Program Files\\Hollowlight\\Uninstall.exe" /S || fail "the uninstaller with /S: status $?"
    wineserver -w
}

check_uninstalled() {
    [ ! -e "$installed_scr" ] || fail "the uninstaller left system32\\Hollowlight.scr"
    [ ! -e "$own_folder" ] || fail "the uninstaller left Program Files\\Hollowlight"
    wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left its Uninstall key"
}

snapshot >"$scratch/before.txt"
install
check_installed
check_installed_saver_runs

uninstall 'C:\windows\system32\Other.scr'
check_uninstalled
chosen=$(registry_value "$desktop_key" SCRNSAVE.EXE)
[ "$chosen" = 'C:\windows\system32\Other.scr' ] ||
    fail "another saver chosen was changed to \"$chosen\" by the uninstaller"

install_interactively
check_installed
uninstall 'C:\WINDOWS\SYSTEM32\HOLLOWLIGHT.SCR'
check_uninstalled
chosen=$(registry_value "$desktop_key" SCRNSAVE.EXE)
[ -z "$chosen" ] || fail "the user's screen saver still names the removed saver: \"$chosen\""

snapshot >"$scratch/after.txt"
diff "$scratch/before.txt" "$scratch/after.txt" >"$scratch/left.diff" ||
    fail "what the uninstaller left behind (< before installing, > after uninstalling):
$(cat "$scratch/left.diff")"

wineserver -k 2>/dev/null
[ "$failures" -gt 0 ] || rm -rf "$WINEPREFIX"
finish
