#include "render/fps_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Short enough for a preview pane, whatever the count says.
constexpr double kHighestShownRate = 99999.9;

// Written without the locale: a desktop library may have set one with a decimal comma.
std::string oneDecimal(double value) {
    char text[16];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 1);
    return std::string(text, result.ptr);
}

} // namespace

std::vector<std::string> frameRateLines(double framesPerSecond, Resolution resolution) {
    const double shown =
        std::isfinite(framesPerSecond) ? std::clamp(framesPerSecond, 0.0, kHighestShownRate) : 0.0;
    const std::string side = std::to_string(resolution.squareSize);
    return {oneDecimal(shown) + " fps", resolution.mode == RenderMode::FullResolution
                                            ? std::string("full resolution")
                                            : side + "x" + side + " stretched"};
}
