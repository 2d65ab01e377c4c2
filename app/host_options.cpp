#include "app/host_options.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/root_window.h"

namespace {

using Parsed = std::variant<CommandLineOptions, std::string>;

// A window id as hosts write it: decimal digits, or hexadecimal digits after 0x. Anything else,
// a sign, blanks or a number too large for the host field included, is no window id.
std::optional<std::int32_t> parseWindowId(std::string_view text) {
    int base = 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        base = 16;
    }
    std::int32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id, base);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || id <= 0) {
        return std::nullopt;
    }
    return id;
}

Parsed hostedIn(std::string_view text, std::string_view source) {
    if (const auto id = parseWindowId(text)) {
        return CommandLineOptions{Preview, *id, StartedBy::Host};
    }
    return std::string(source) + " '" + std::string(text) +
           "' is not a window id (decimal, or hexadecimal after 0x)";
}

// The host names the window for a whole-screen saver in XSCREENSAVER_WINDOW; without one the
// saver draws on the root window.
Parsed wholeScreen() {
    const char* named = std::getenv("XSCREENSAVER_WINDOW");
    if (named && *named) {
        return hostedIn(named, "XSCREENSAVER_WINDOW");
    }
    if (const auto root = platform::rootWindow()) {
        return CommandLineOptions{Preview, static_cast<std::int32_t>(*root), StartedBy::Host};
    }
    return std::string("--root: no display to draw on");
}

// Hosts write these options with two dashes or with one.
std::string_view optionName(std::string_view argument) {
    if (argument.starts_with("--")) {
        return argument.substr(2);
    }
    if (argument.starts_with("-")) {
        return argument.substr(1);
    }
    return {};
}

} // namespace

std::optional<Parsed> parseDashOptions(int argc, char** argv) {
    std::optional<Parsed> parsed;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = optionName(argv[i]);
        if (name == "window-id") {
            parsed = i + 1 < argc ? hostedIn(argv[++i], "--window-id")
                                  : Parsed(std::string("--window-id needs a window id"));
        } else if (name == "root") {
            parsed = wholeScreen();
        } else if (name == "window") {
            parsed = CommandLineOptions{FullScreen, 0, StartedBy::TrialWindow};
        }
        if (parsed && std::holds_alternative<std::string>(*parsed)) {
            break; // a bad option is refused, whatever follows it
        }
    }
    return parsed;
}
