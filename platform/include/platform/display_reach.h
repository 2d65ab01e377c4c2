#pragma once

#include <optional>
#include <string>

namespace platform {

// Why the program cannot reach the display its windows go on ("DISPLAY is not set"); nothing
// when it can. Asked before a mode that draws starts, so that a missing display is one clear
// message instead of a cascade of the windowing library's errors. Windows always has a display.
std::optional<std::string> whyNoDisplay();

} // namespace platform
