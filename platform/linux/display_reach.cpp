/*
 * Reports why X cannot be reached: DISPLAY unset or empty, or naming a display that fails to open.
 */
#include "platform/display_reach.h"

#include <cstdlib>

#include "x_display.h"

namespace platform {

std::optional<std::string> whyNoDisplay() {
    const char* name = std::getenv("DISPLAY");
    // An empty value counts as unset.
    if (!name || !*name) {
        return "DISPLAY is not set";
    }
    if (!x11::display()) {
        return "the display '" + std::string(name) + "' cannot be opened";
    }
    return std::nullopt;
}

} // namespace platform
