#include "app/host_options.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/root_window.h"

namespace {

using Parsed = std::variant<CommandLineOptions, std::string>;
using Problem = std::optional<std::string>;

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
        return CommandLineOptions{Preview, *id, StartedBy::Host, {}};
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
        return CommandLineOptions{Preview, static_cast<std::int32_t>(*root), StartedBy::Host, {}};
    }
    return std::string("--root: no display to draw on");
}

// Plain decimal digits only: from_chars alone would take a minus sign.
std::optional<std::int32_t> parseDelay(std::string_view text) {
    std::int32_t delay = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), delay);
    if (text.empty() || text.front() < '0' || text.front() > '9' || error != std::errc() ||
        end != text.data() + text.size() || delay > kLongestDelayMicroseconds) {
        return std::nullopt;
    }
    return delay;
}

Problem readDelay(std::string_view option, const char* value, DrawingOptions& drawing) {
    const std::string expected =
        " needs a number of microseconds from 0 to " + std::to_string(kLongestDelayMicroseconds);
    if (!value) {
        return std::string(option) + expected;
    }
    if (const auto delay = parseDelay(value)) {
        drawing.delayMicroseconds = *delay;
        return std::nullopt;
    }
    return std::string(option) + " '" + value + "':" + expected;
}

Problem setMode(const Parsed& parsed, DashOptions& options) {
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return *error;
    }
    options.mode = std::get<CommandLineOptions>(parsed);
    return std::nullopt;
}

// The option's name without its one or two dashes; empty for an argument without a dash.
std::string_view optionName(std::string_view argument) {
    if (argument.starts_with("--")) {
        return argument.substr(2);
    }
    if (argument.starts_with("-")) {
        return argument.substr(1);
    }
    return {};
}

bool takesValue(std::string_view name) {
    return name == "window-id" || name == "delay";
}

// Applies one option; `value` is the argument after it, null at the end of the command line.
Problem apply(std::string_view argument, const char* value, DashOptions& options) {
    const std::string_view name = optionName(argument);
    if (name == "window-id") {
        return setMode(value ? hostedIn(value, "--window-id")
                             : Parsed(std::string("--window-id needs a window id")),
                       options);
    }
    if (name == "root") {
        return setMode(wholeScreen(), options);
    }
    if (name == "window") {
        return setMode(CommandLineOptions{FullScreen, 0, StartedBy::TrialWindow, {}}, options);
    }
    if (name == "wayland") {
        return setMode(CommandLineOptions{FullScreen, 0, StartedBy::Wayland, {}}, options);
    }
    if (name == "delay") {
        return readDelay(argument, value, options.drawing);
    }
    if (name == "fps") {
        options.drawing.showFrameRate = true;
        return std::nullopt;
    }
    if (argument.starts_with("--")) {
        return "unknown option '" + std::string(argument) + "' (hollowlight --help lists them)";
    }
    return std::nullopt;
}

} // namespace

std::variant<DashOptions, std::string> parseDashOptions(int argc, char** argv) {
    DashOptions options;
    for (int i = 1; i < argc; ++i) {
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        if (auto problem = apply(argv[i], value, options)) {
            return *problem; // a bad option is refused, whatever follows it
        }
        if (takesValue(optionName(argv[i]))) {
            ++i;
        }
    }
    return options;
}
