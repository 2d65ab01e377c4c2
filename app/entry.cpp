#include "app/entry.h"

#include <cstdio>

#include "about/about_window.h"
#include "app/exit_status.h"
#include "app/screensaver_app.h"
#include "app/startup_failure.h"
#include "app/wayland_saver.h"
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

} // namespace

int runHollowlight(const CommandLineOptions& options, int showCommand) {
    commandLineOptions = new CommandLineOptions(options);
    if (needsSingleInstanceGuard(*commandLineOptions) && !acquireSingleInstance()) {
        return kExitNormal;
    }
    if (commandLineOptions->mode == Configure) {
        new AboutWindow(showCommand);
        return kExitNormal;
    }
    if (commandLineOptions->startedBy == StartedBy::Wayland) {
        return *runOnWayland(*commandLineOptions, WaylandStart::Required);
    }
    // The switches that cover every monitor do so on a Wayland compositor that offers the layer
    // shell, and on X11 everywhere else (GNOME's Wayland sessions included, through Xwayland).
    if (commandLineOptions->startedBy == StartedBy::SaverSwitches &&
        commandLineOptions->mode != Preview) {
        if (const auto status = runOnWayland(*commandLineOptions, WaylandStart::IfOffered)) {
            return *status;
        }
    }
    if (commandLineOptions->startedBy == StartedBy::Host) {
        prepareHostedStart(*commandLineOptions);
    }
    screensaverApp = new ScreensaverApp(*commandLineOptions);
    screensaverApp->runMainLoop();
    return kExitNormal;
}
