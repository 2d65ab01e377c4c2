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

// The share is rounded down, so that a picture a pixel short of the window never reads 100%.
std::string drawnSizeText(Resolution drawn, int windowWidth, int windowHeight) {
    if (drawn.full) {
        return "full resolution";
    }
    const long long windowPixels = static_cast<long long>(windowWidth) * windowHeight;
    const long long share =
        windowPixels > 0 ? 100LL * drawn.width * drawn.height / windowPixels : 0;
    return std::to_string(drawn.width) + "x" + std::to_string(drawn.height) + " (" +
           std::to_string(share) + "%)";
}

} // namespace

std::vector<std::string> frameRateLines(double framesPerSecond, Resolution drawn, int windowWidth,
                                        int windowHeight) {
    const double shown =
        std::isfinite(framesPerSecond) ? std::clamp(framesPerSecond, 0.0, kHighestShownRate) : 0.0;
    return {oneDecimal(shown) + " fps", drawnSizeText(drawn, windowWidth, windowHeight)};
}
