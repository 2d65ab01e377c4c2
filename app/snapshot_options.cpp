#include "app/snapshot.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

constexpr int kLargestSide = 16384;

bool readInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

bool readSize(std::string_view text, int& width, int& height) {
    const size_t cross = text.find('x');
    return cross != std::string_view::npos && readInt(text.substr(0, cross), width) &&
           readInt(text.substr(cross + 1), height) && width > 0 && height > 0 &&
           width <= kLargestSide && height <= kLargestSide;
}

// Double precision: a clock of days must still tell frames a fraction of a millisecond apart.
bool readNumber(const std::string& text, double& number) {
    char* end = nullptr;
    number = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(number);
}

bool readScale(const std::string& text, double& scale) {
    return readNumber(text, scale) && scale > 0.0 && scale <= 1.0;
}

// Applies one option and its value; an error message when either is wrong.
std::optional<std::string> applyOption(std::string_view option, const std::string& value,
                                       SnapshotRequest& request) {
    if (option == "--snapshot") {
        request.file = value;
        return value.empty() ? std::optional<std::string>("--snapshot needs a file name")
                             : std::nullopt;
    }
    if (option == "--size") {
        return readSize(value, request.width, request.height)
                   ? std::nullopt
                   : std::optional<std::string>("--size needs WIDTHxHEIGHT, 1 to 16384 each");
    }
    if (option == "--time") {
        return readNumber(value, request.time)
                   ? std::nullopt
                   : std::optional<std::string>("--time needs a number of seconds");
    }
    if (option == "--scale") {
        return readScale(value, request.scale)
                   ? std::nullopt
                   : std::optional<std::string>("--scale needs a number above 0, at most 1");
    }
    // The square that a reduced snapshot was once drawn through is gone: a smaller picture is
    // now the full one at a share of the window's size.
    if (option == "--reduced") {
        return std::optional<std::string>(
            "--reduced is gone: --scale F draws the picture at a share F of the size (0 < F <= 1)");
    }
    return "--snapshot does not take " + std::string(option);
}

} // namespace

std::optional<std::variant<SnapshotRequest, std::string>> parseSnapshotRequest(int argc,
                                                                               char** argv) {
    if (argc < 2 || std::string_view(argv[1]) != "--snapshot") {
        return std::nullopt;
    }
    SnapshotRequest request;
    // A missing value reads as an empty one, which every option refuses with its own message;
    // an option that --snapshot does not know is named as such, whether a value follows or not.
    for (int i = 1; i < argc; i += 2) {
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        if (auto error = applyOption(argv[i], value, request)) {
            return *error;
        }
    }
    return request;
}
