#include "app/screensaver_app.h"

#include <cstdio>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "app/frame_loop.h"
#include "app/frame_report.h"
#include "app/glfw_wrap/glfw_window_wrap.h"
#include "platform/display_power.h"
#include "platform/host_window.h"

// Key and mouse-button events end the process from inside the loop's event handling; Escape,
// a close request or a lost preview host end the loop.
void ScreensaverApp::runMainLoop() {
    windows_.setUpScenes();
    const auto display = platform::systemDisplayState(glfwDisplayConnection());
    FrameReport report = FrameReport::fromEnvironment(stderr);
    const double delaySeconds = options.drawing.delayMicroseconds / 1e6;
    FrameLoop loop(
        windows_, *display, [this] { return sceneHost_.clockSeconds(); }, report, delaySeconds);
    loop.run();
    // A host that is still there gets its window back as it was: the wrapped window is released,
    // which removes everything the saver put on it.
    if (options.mode == Preview && platform::isHostWindowEnabled(options.hostWindow)) {
        glfwTerminate();
    }
}
