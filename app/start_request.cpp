#include "app/start_request.h"

#include <optional>
#include <string_view>

#include "app/host_options.h"
#include "resources/product.h"

namespace {

constexpr const char* kUsage =
    "Usage: hollowlight [MODE] [--fps] [--delay MICROSECONDS]\n"
    "\n"
    "Modes:\n"
    "  /s                     full screen on every monitor\n"
    "  (no switch)            full screen, one such instance (or preview) at a time\n"
    "  /p WINDOW              draw inside an existing window (a settings preview pane)\n"
    "  /c                     the About window\n"
    "  --root                 draw in the window named by XSCREENSAVER_WINDOW, else on the root "
    "window\n"
    "  --window-id WINDOW     draw in that window (decimal, or hexadecimal after 0x)\n"
    "  --window               an ordinary window on the desktop, to try the saver in\n"
    "  --snapshot FILE.png    render one frame off screen into a PNG file, with:\n"
    "    --size WxH           its size (1280x720)\n"
    "    --time SECONDS       the scene's clock (0)\n"
    "    --scale F            drawn at F of its size, then stretched, 0 < F <= 1 (1)\n"
    "\n"
    "Options:\n"
    "  --fps                  show the frame rate and the drawn size in the bottom-left corner\n"
    "  --delay MICROSECONDS   at least this long between two frames, 0 to 1000000 (0: the "
    "display's rate)\n"
    "  --help                 show this text\n"
    "  --version              show the program's version\n"
    "\n"
    "Every dashed word but those of --snapshot may also be written with one dash (-root, -fps).\n";

// The answer the first --help or --version asks for, whatever else the command line holds: a
// user who asks how to run the program gets that, not an error about the rest.
std::optional<std::string> askedForText(int argc, char** argv) {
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
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        return Refusal{*error};
    }
    const auto& dashOptions = std::get<DashOptions>(parsed);
    CommandLineOptions options =
        dashOptions.mode ? *dashOptions.mode : parseCommandLine(switchText.c_str());
    options.drawing = dashOptions.drawing;
    return options;
}

} // namespace

StartRequest readStartRequest(int argc, char** argv, const std::string& switchText) {
    if (auto text = askedForText(argc, argv)) {
        return ShownText{std::move(*text)};
    }
    if (const auto snapshot = parseSnapshotRequest(argc, argv)) {
        if (const auto* error = std::get_if<std::string>(&*snapshot)) {
            return Refusal{*error};
        }
        return std::get<SnapshotRequest>(*snapshot);
    }
    return saverRequest(argc, argv, switchText);
}

std::string usageText() {
    return kUsage;
}

std::string versionText() {
    return "hollowlight " HOLLOWLIGHT_VERSION "\n";
}
