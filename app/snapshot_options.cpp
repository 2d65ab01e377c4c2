#include "app/snapshot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

using Problem = std::optional<std::string>;

constexpr int kLargestSide = 16384;

bool readInt(std::string_view text, int& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

Problem readSize(const std::string& text, SnapshotRequest& request) {
    const size_t cross = text.find('x');
    const std::string_view view = text;
    const bool read = cross != std::string::npos && readInt(view.substr(0, cross), request.width) &&
                      readInt(view.substr(cross + 1), request.height) && request.width > 0 &&
                      request.height > 0 && request.width <= kLargestSide &&
                      request.height <= kLargestSide;
    return read ? std::nullopt : Problem("--size needs WIDTHxHEIGHT, 1 to 16384 each");
}

// Double precision: a clock of days must still tell frames a fraction of a millisecond apart.
bool readNumber(const std::string& text, double& number) {
    char* end = nullptr;
    number = std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isfinite(number);
}

Problem readTime(const std::string& text, SnapshotRequest& request) {
    const bool read = readNumber(text, request.time);
    return read ? std::nullopt : Problem("--time needs a number of seconds");
}

Problem readScale(const std::string& text, SnapshotRequest& request) {
    const bool read =
        readNumber(text, request.scale) && request.scale > 0.0 && request.scale <= 1.0;
    return read ? std::nullopt : Problem("--scale needs a number above 0, at most 1");
}

Problem setVerbose(const std::string&, SnapshotRequest& request) {
    request.verbose = true;
    return std::nullopt;
}

struct SnapshotOption {
    SnapshotOptionText text;
    bool takesValue;
    bool snapshotOnly; // false for an option the saver's modes take as well
    Problem (*apply)(const std::string& value, SnapshotRequest& request);
};

// Every option that may follow --snapshot FILE.png: the usage, the messages and the parser all
// read this one table.
constexpr SnapshotOption kOptions[] = {
    {{"--size WxH", "its size (1280x720)"}, true, true, readSize},
    {{"--time SECONDS", "the scene's clock (0)"}, true, true, readTime},
    {{"--scale F", "drawn at F of its size, then stretched, 0 < F <= 1 (1)"},
     true,
     true,
     readScale},
    {{"--verbose", "report the loading of the scene's mesh on standard output"},
     false,
     false,
     setVerbose},
};

std::string_view optionName(const SnapshotOption& option) {
    const std::string_view written = option.text.written;
    return written.substr(0, written.find(' '));
}

// The saver's modes take -verbose with one dash, as X screen-saver hosts' display modes do; a
// snapshot takes it the same way, so that one spelling works everywhere.
std::string_view canonicalName(std::string_view argument) {
    return argument == "-verbose" ? "--verbose" : argument;
}

const SnapshotOption* findOption(std::string_view argument) {
    const auto* found = std::find_if(std::begin(kOptions), std::end(kOptions), [&](const auto& o) {
        return optionName(o) == canonicalName(argument);
    });
    return found == std::end(kOptions) ? nullptr : found;
}

// A snapshot word anywhere but in its place: --snapshot after something else, or one of its own
// options without it in front.
bool misplacedSnapshotWord(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const SnapshotOption* option = findOption(argument);
        if (argument == "--snapshot" || (option && option->snapshotOnly)) {
            return true;
        }
    }
    return false;
}

// Reads the options after --snapshot FILE.png. A missing value reads as an empty one, which
// every option refuses with its own message.
Problem readOptions(int argc, char** argv, SnapshotRequest& request) {
    for (int i = 3; i < argc; ++i) {
        const SnapshotOption* option = findOption(argv[i]);
        // The square that a reduced snapshot was once drawn through is gone: a smaller picture
        // is now the full one at a share of the size.
        if (std::string_view(argv[i]) == "--reduced") {
            return "--reduced is gone: --scale F draws the picture at a share F of its size "
                   "(0 < F <= 1)";
        }
        if (!option) {
            return "--snapshot does not take " + std::string(argv[i]) + "; " + snapshotOrderHint();
        }
        const std::string value = option->takesValue && i + 1 < argc ? argv[i + 1] : "";
        if (auto problem = option->apply(value, request)) {
            return problem;
        }
        i += option->takesValue ? 1 : 0;
    }
    return std::nullopt;
}

} // namespace

std::vector<SnapshotOptionText> snapshotOptionTexts() {
    std::vector<SnapshotOptionText> texts;
    for (const SnapshotOption& option : kOptions) {
        texts.push_back(option.text);
    }
    return texts;
}

std::string snapshotOrderHint() {
    std::string hint = "--snapshot FILE.png comes first, and only ";
    for (size_t i = 0; i < std::size(kOptions); ++i) {
        const bool last = i + 1 == std::size(kOptions);
        hint += (i == 0 ? "" : last ? " and " : ", ") + std::string(kOptions[i].text.written);
    }
    return hint + " may follow it";
}

std::optional<std::variant<SnapshotRequest, std::string>> parseSnapshotRequest(int argc,
                                                                               char** argv) {
    if (argc < 2 || std::string_view(argv[1]) != "--snapshot") {
        if (misplacedSnapshotWord(argc, argv)) {
            return snapshotOrderHint();
        }
        return std::nullopt;
    }
    if (argc < 3 || *argv[2] == '\0') {
        return "--snapshot needs a file name";
    }
    SnapshotRequest request;
    request.file = argv[2];
    if (auto problem = readOptions(argc, argv, request)) {
        return *problem;
    }
    return request;
}
