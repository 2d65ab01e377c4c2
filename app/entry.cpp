#include "app/entry.h"

#include <cstdio>
#include <optional>
#include <string>

#include "about/about_window.h"
#include "app/exit_status.h"
#include "app/screensaver_app.h"
#include "app/startup_failure.h"
#include "app/wayland_saver.h"
#include "platform/command_line_text.h"
#include "platform/display_reach.h"
#include "platform/host_window.h"

namespace {

// Made once and never freed: the application keeps a reference to the options for its whole run,
// and the process ends, from a callback or by returning, without tearing anything down.
CommandLineOptions* commandLineOptions = nullptr;
ScreensaverApp* screensaverApp = nullptr;

// A host's window covers the whole screen: a dialog would sit hidden behind it and the saver
// would wait for ever. The host keeps the saver's standard error instead.
void prepareHostedStart(const CommandLineOptions& options) {
    reportMessagesOnStandardError();
    if (!platform::hostClientSize(options.hostWindow)) {
        char message[64];
        std::snprintf(message, sizeof message, "there is no window 0x%X to draw in",
                      static_cast<unsigned>(options.hostWindow));
        failStartup({message}, SceneHost::Windowing::Kept);
    }
}

// --wayland runs there or fails. The switches that cover every monitor do so on a Wayland
// compositor that offers the layer shell, and on X11 everywhere else (GNOME's Wayland sessions
// included, through Xwayland). Nothing else runs on Wayland.
std::optional<int> runOnWaylandWhereAsked(const CommandLineOptions& options) {
    if (options.startedBy == StartedBy::Wayland) {
        return runOnWayland(options, WaylandStart::Required);
    }
    const bool coversEveryMonitor = options.mode == FullScreen || options.mode == NoSwitch;
    if (options.startedBy == StartedBy::SaverSwitches && coversEveryMonitor) {
        return runOnWayland(options, WaylandStart::IfOffered);
    }
    return std::nullopt;
}

// Without an X display the windowing library would fail at every step, each with a message of
// its own; one line that says what is missing tells the user what to do.
int refuseWithoutDisplay(const std::string& why) {
    platform::showCommandLineText("hollowlight: this mode needs an X display, but " + why +
                                      "; start it in an X11 session",
                                  platform::TextKind::Refusal);
    return kExitStartupFailure;
}

} // namespace

int runHollowlight(const CommandLineOptions& options, int showCommand) {
    commandLineOptions = new CommandLineOptions(options);
    if (needsSingleInstanceGuard(*commandLineOptions) && !acquireSingleInstance()) {
        return kExitNormal;
    }
    if (const auto status = runOnWaylandWhereAsked(*commandLineOptions)) {
        return *status;
    }
    if (const auto why = platform::whyNoDisplay()) {
        return refuseWithoutDisplay(*why);
    }
    if (commandLineOptions->mode == Configure) {
        new AboutWindow(showCommand);
        return kExitNormal;
    }
    if (commandLineOptions->startedBy == StartedBy::Host) {
        prepareHostedStart(*commandLineOptions);
    }
    screensaverApp = new ScreensaverApp(*commandLineOptions);
    screensaverApp->runMainLoop();
    return kExitNormal;
}
