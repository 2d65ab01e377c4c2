#include "app/entry.h"

#include "about/about_window.h"
#include "app/screensaver_app.h"

namespace {

// Made once and never freed: the application keeps a reference to the options for its whole run,
// and the process ends, from a callback or by returning, without tearing anything down.
CommandLineOptions* commandLineOptions = nullptr;
ScreensaverApp* screensaverApp = nullptr;

} // namespace

int runHollowlight(const CommandLineOptions& options, int showCommand) {
    commandLineOptions = new CommandLineOptions(options);
    const RunMode mode = commandLineOptions->mode;
    if ((mode == Preview || mode == NoSwitch) && !acquireSingleInstance()) {
        return 0;
    }
    if (mode == Configure) {
        new AboutWindow(showCommand);
        return 0;
    }
    screensaverApp = new ScreensaverApp(*commandLineOptions);
    screensaverApp->runMainLoop();
    return 0;
}
