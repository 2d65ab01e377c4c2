# Shared by the Windows end-to-end tests. Arguments: the saver as the X side starts it (under
# Wine), the pane owner, the resource script and Hollowlight.scr. The Linux tests' helpers and
# the About window's layout are shared; the client size and the starting of programs differ.
source "$(dirname "${BASH_SOURCE[0]}")/../about/about_lib.sh"

pane_owner=$2
scr=$4

# Windows sizes the About window frame included, so its client area is what Wine's frame leaves
# of 400 x 300 at 96 DPI (about_size.sh checks 144 DPI as well).
client_width=394
client_height=275

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/scene_check.sh"
