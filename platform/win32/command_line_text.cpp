#include "platform/command_line_text.h"

#include "platform/message_box.h"
#include "resources/product.h"

namespace platform {

// The box ends its own text; a last line break would only add an empty line.
void showCommandLineText(std::string_view text, TextKind kind) {
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    const MessageIcon icon =
        kind == TextKind::Answer ? MessageIcon::Information : MessageIcon::Exclamation;
    showMessageBox(text, HOLLOWLIGHT_PRODUCT, icon);
}

} // namespace platform
