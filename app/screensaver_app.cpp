#include "app/screensaver_app.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "platform/host_window.h"

namespace {

void onGlfwError(int, const char* description) {
    showMessage(description, "Error");
}

} // namespace

ScreensaverApp::ScreensaverApp(const CommandLineOptions& commandLine)
    : options(commandLine), sceneHost_(commandLine.verbose), windows_(commandLine, sceneHost_) {
    initGlfw();
    openWindow();
}

void ScreensaverApp::initGlfw() {
    glfwSetErrorCallback(onGlfwError);
    if (!glfwInit()) {
        showDebugMessage("Failed to initialize GLFW");
    }
}

// A host whose size cannot be read leaves nothing to draw on: the saver then refuses to start
// as it does when the window cannot be opened.
void ScreensaverApp::openWindow() {
    if (options.startedBy == StartedBy::TrialWindow) {
        windows_.openTrialWindow();
    } else if (options.mode == Preview) {
        const auto client = platform::hostClientSize(options.hostWindow);
        if (!client) {
            failToOpenWindow();
        }
        windows_.wrapHost(options.hostWindow, *client);
    } else {
        windows_.coverEveryMonitor();
    }
}
