# /c at 96 and at 144 DPI (Wine's LogPixels, read when a program starts): the About window,
# frame included, is 400 x 300 physical pixels and centred on the screen, and the picture keeps
# its client position in the client area that the frame leaves. Wine is told to draw the frame
# itself, so that the window's X geometry is its whole rectangle; both settings are put back.
source "$(dirname "$0")/wine_lib.sh"
source "$(dirname "$0")/registry.sh"

desktop_key='HKCU\Control Panel\Desktop'
x11_key='HKCU\Software\Wine\X11 Driver'

saved_dpi=$(registry_value "$desktop_key" LogPixels)
saved_decorated=$(registry_value "$x11_key" Decorated)
set_registry_value "$x11_key" Decorated REG_SZ N

read -r screen_width screen_height < <(xdpyinfo | awk '/dimensions:/ { sub("x", " ", $2); print $2 }')
expected_x=$(((screen_width - 400) / 2))
expected_y=$(((screen_height - 300) / 2))
convert "$(bitmap_file 101)" expected_picture.png

# check_about_window DPI: sets $client_height to the height of the green client area.
check_about_window() {
    local dpi=$1 window X Y WIDTH HEIGHT SCREEN box
    client_height=0
    set_registry_value "$desktop_key" LogPixels REG_DWORD "$dpi"
    start_saver /c
    window=$(wait_for_window About) || { fail "$dpi DPI: no About window"; return; }
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [ "${WIDTH}x${HEIGHT}" = 400x300 ] || fail "$dpi DPI: the window is ${WIDTH}x${HEIGHT}"
    [ "$X,$Y" = "$expected_x,$expected_y" ] ||
        fail "$dpi DPI: the window is at ($X, $Y), not centred at ($expected_x, $expected_y)"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "window-$dpi.png"
    # The client area is the rectangle that just holds every background pixel.
    box=$(convert "window-$dpi.png" -fill black +opaque "$background" -format '%@' info:)
    client_height=$(echo "$box" | sed 's/^[0-9]*x\([0-9]*\)+.*/\1/')
    convert "window-$dpi.png" -crop "$box" +repage "client-$dpi.png"
    convert "client-$dpi.png" -crop "$picture_rect" +repage "picture-$dpi.png"
    differing=$(compare -metric AE "picture-$dpi.png" expected_picture.png null: 2>&1)
    [ "$differing" = 0 ] || fail "$dpi DPI: $differing picture pixels differ from bitmap 101"
    xdotool windowfocus --sync "$window" key alt+F4
    wait_for_exit 5 "$saver_pid"
    [ "$status" = 0 ] || fail "$dpi DPI: Alt+F4: status $status"
}

check_about_window 96
client_height_at_96=$client_height
check_about_window 144
# A taller title bar is what shows that the second window was made at the higher DPI.
[ "$client_height" -lt "$client_height_at_96" ] ||
    fail "the client area is $client_height pixels high at 144 DPI, $client_height_at_96 at 96"

set_registry_value "$desktop_key" LogPixels REG_DWORD "$saved_dpi"
set_registry_value "$x11_key" Decorated REG_SZ "$saved_decorated"
finish
