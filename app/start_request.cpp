/*
 * Turns the command line into one StartRequest and builds the usage text. readStartRequest checks
 * in a fixed order: a --help or --version anywhere wins, then a snapshot request, then the dashed
 * options. The screen-saver switch text is read only when the dashed options name no mode. Each
 * parse error becomes a Refusal carrying the parser's message. The usage text is built from
 * usageLine calls, so every meaning starts in the same column, and platform checks drop the lines
 * for modes that cannot run here.
 */
#include "app/start_request.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "app/host_options.h"
#include "app/wayland_saver.h"
#include "platform/root_window.h"
#include "resources/product.h"

namespace {

// One line of the usage: the option as written, its meaning in a column of its own.
std::string usageLine(std::string_view indent, std::string_view written, std::string_view meaning) {
    // The meaning starts at this column unless indent and option already reach it, and one space
    // always separates them. For example, "  " plus "--snapshot FILE.png" is 21 characters and is
    // padded to 25, while "  " plus a 30-character option is 32 characters and is padded to 33.
    constexpr size_t kMeaningColumn = 25;
    std::string line = std::string(indent) + std::string(written);
    line.resize(std::max(kMeaningColumn, line.size() + 1), ' ');
    return line + std::string(meaning) + "\n";
}

// The X screen-saver hosts' modes exist only where hosts hand the saver a window to draw in.
std::string hostModeLines() {
    if (!platform::hostsHandOverWindows()) {
        return "";
    }
    return usageLine("  ", "--root",
                     "draw in the window named by XSCREENSAVER_WINDOW, else on the root window") +
           usageLine("  ", "--window-id WINDOW",
                     "draw in that window (decimal, or hexadecimal after 0x)");
}

std::string waylandModeLines() {
    if (!waylandSupported()) {
        return "";
    }
    // An empty option text lines the continuation lines up under the first line's meaning.
    return usageLine("  ", "--wayland",
                     "full screen on every output of a Wayland compositor that offers the layer") +
           usageLine("  ", "", "shell (/s and no switch choose it by themselves when") +
           usageLine("  ", "", "WAYLAND_DISPLAY is set and the compositor offers it)");
}

std::string snapshotLines() {
    std::string lines = usageLine("  ", "--snapshot FILE.png",
                                  "render one frame off screen into a PNG file, with:");
    // Snapshot options are indented four spaces, one step under --snapshot, so they read as
    // belonging to it.
    for (const SnapshotOptionText& option : snapshotOptionTexts()) {
        lines += usageLine("    ", option.written, option.meaning);
    }
    return lines;
}

std::string optionLines() {
    // The upper bound is printed from kLongestDelayMicroseconds, so the text follows that
    // constant.
    const std::string longestDelay = std::to_string(kLongestDelayMicroseconds);
    return usageLine("  ", "--fps",
                     "show the frame rate and the drawn size in the bottom-left corner") +
           usageLine("  ", "--delay MICROSECONDS",
                     "at least this long between two frames, 0 to " + longestDelay +
                         " (0: the display's rate)") +
           usageLine("  ", "--verbose",
                     "report the loading of the scene's mesh on standard output") +
           usageLine("  ", "--help", "show this text") +
           usageLine("  ", "--version", "show the program's version");
}

// The answer the first --help or --version asks for, whatever else the command line holds: a
// user who asks how to run the program gets that, not an error about the rest.
std::optional<std::string> askedForText(int argc, char** argv) {
    // The loop starts at 1 to skip the program's name. Whichever word comes first decides, so
    // "--version --help" shows the version.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-help") {
            return usageText();
        }
        if (argument == "--version" || argument == "-version") {
            return versionText();
        }
    }
    return std::nullopt;
}

StartRequest saverRequest(int argc, char** argv, const std::string& switchText) {
    const auto parsed = parseDashOptions(argc, argv);
    // A malformed dashed option refuses the whole command line before the switch text is looked
    // at.
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return Refusal{*error};
    }
    const auto& dashOptions = std::get<DashOptions>(parsed);
    // A dashed mode takes precedence over the switch text. Either way, the drawing options and the
    // verbose flag come from the dashed options and overwrite whatever the switch parse produced.
    CommandLineOptions options =
        dashOptions.mode ? *dashOptions.mode : parseCommandLine(switchText.c_str());
    options.drawing = dashOptions.drawing;
    options.verbose = dashOptions.verbose;
    return options;
}

} // namespace

StartRequest readStartRequest(int argc, char** argv, const std::string& switchText) {
    if (auto text = askedForText(argc, argv)) {
        return ShownText{std::move(*text)};
    }
    // Holds nothing when no snapshot is asked for; otherwise it holds either the request or an
    // error message, which becomes a Refusal.
    if (const auto snapshot = parseSnapshotRequest(argc, argv)) {
        if (const auto* error = std::get_if<std::string>(&*snapshot)) {
            return Refusal{*error};
        }
        return std::get<SnapshotRequest>(*snapshot);
    }
    return saverRequest(argc, argv, switchText);
}

std::string usageText() {
    // The examples depend on whether the host-window modes, with -root, appear in the usage text.
    const char* oneDashExamples =
        platform::hostsHandOverWindows() ? "(-root, -fps)" : "(-fps, -delay)";
    return "Usage: hollowlight [MODE] [--fps] [--delay MICROSECONDS] [--verbose]\n"
           "\n"
           "Modes:\n" +
           usageLine("  ", "/s", "full screen on every monitor") +
           usageLine("  ", "(no switch)", "full screen, one such instance (or preview) at a time") +
           usageLine("  ", "/p WINDOW",
                     "draw inside an existing window (a settings preview pane)") +
           usageLine("  ", "/c", "the About window") + hostModeLines() +
           usageLine("  ", "--window", "an ordinary window on the desktop, to try the saver in") +
           waylandModeLines() + snapshotLines() + "\nOptions:\n" + optionLines() +
           "\nEvery dashed word but those of --snapshot may also be written with one dash " +
           oneDashExamples + ".\n";
}

std::string versionText() {
    // Adjacent literals join at compile time, so HOLLOWLIGHT_VERSION has to expand to a string
    // literal.
    return "hollowlight " HOLLOWLIGHT_VERSION "\n";
}
