#include "app/saver_windows.h"

#include <cstdlib>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "app/exit_status.h"
#include "app/glfw_wrap/glfw_window_wrap.h"
#include "app/startup_failure.h"
#include "app/trial_window.h"
#include "app/window_icon.h"
#include "platform/host_window.h"
#include "platform/system_version.h"
#include "render/gl_entry_points.h"
#include "resources/product.h"

namespace {

// A monitor that reports no refresh rate (a virtual X server's) counts as 60 Hz.
constexpr int kAssumedRefreshRate = 60;

// Marks a monitor on which no window could be opened, so that it is not tried again each frame.
char uncoveredMonitor;

void setContextHints() {
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_CONTEXT_ROBUSTNESS, GLFW_LOSE_CONTEXT_ON_RESET);
    glfwWindowHint(GLFW_SAMPLES, 0);
    glfwWindowHint(GLFW_STEREO, GLFW_FALSE);
}

// With one full-screen window per monitor, a window that iconified itself on losing the focus
// would show the desktop as soon as its neighbour took the focus. The refresh rate of the
// monitor's current mode keeps GLFW from switching to a faster mode of the same size.
void setFullScreenHints(const GLFWvidmode& mode) {
    setContextHints();
    glfwWindowHint(GLFW_AUTO_ICONIFY, GLFW_FALSE);
    glfwWindowHint(GLFW_REFRESH_RATE, mode.refreshRate);
}

SaverWindow& recordOf(GLFWwindow* window) {
    return *static_cast<SaverWindow*>(glfwGetWindowUserPointer(window));
}

// Each window's record carries the drawing size of the scene that draws for it.
void onWindowSize(GLFWwindow* window, int width, int height) {
    recordOf(window).size.set(width, height);
}

// Any key or mouse button ends the saver at once; moving the mouse or turning the wheel does
// not.
void onKey(GLFWwindow*, int, int, int, int) {
    std::exit(kExitNormal);
}

void onMouseButton(GLFWwindow*, int, int, int) {
    std::exit(kExitNormal);
}

void onCursorPos(GLFWwindow*, double, double) {}

void onScroll(GLFWwindow*, double, double) {}

// GLFW takes a monitor again when a full-screen window comes back from iconified (X11: on the
// window-state change; Win32: in WM_SIZE, after this callback has run): the settings go back
// after the events have been handled.
void onWindowIconify(GLFWwindow* window, int iconified) {
    if (!iconified) {
        recordOf(window).restoredFromIconified = true;
    }
}

// Only Escape and the close button end a window the user is trying the saver in: the saver's
// callbacks, which end at any key or click, are not installed on it.
void installCallbacks(GLFWwindow* window, bool trial) {
    glfwSetWindowSizeCallback(window, onWindowSize);
    if (trial) {
        return;
    }
    glfwSetWindowIconifyCallback(window, onWindowIconify);
    glfwSetKeyCallback(window, onKey);
    glfwSetMouseButtonCallback(window, onMouseButton);
    glfwSetCursorPosCallback(window, onCursorPos);
    glfwSetScrollCallback(window, onScroll);
}

// GLFW has made the window of an unplugged monitor an ordinary one and frees the monitor after
// this callback; the window is closed once the events have been handled.
void onMonitor(GLFWmonitor* monitor, int event) {
    void* owner = glfwGetMonitorUserPointer(monitor);
    if (event == GLFW_DISCONNECTED && owner && owner != &uncoveredMonitor) {
        auto* window = static_cast<SaverWindow*>(owner);
        window->monitorGone = true;
        window->monitor = nullptr;
    }
}

double monitorRefreshPeriod(GLFWmonitor* monitor) {
    const GLFWvidmode* mode = monitor ? glfwGetVideoMode(monitor) : nullptr;
    const int rate = mode && mode->refreshRate > 0 ? mode->refreshRate : kAssumedRefreshRate;
    return 1.0 / rate;
}

// Each context gets the state that never changes afterwards. Only the first window's swap
// waits for the vertical retrace: every window is drawn in each step of the loop, so a wait in
// each swap would show every monitor at a fraction of the display's rate.
void setInitialGlState(bool first) {
    setFixedGlState();
    glfwSwapInterval(first ? 1 : 0);
}

} // namespace

[[noreturn]] void failToOpenWindow() {
    failStartup({"Failed to open window"}, SceneHost::Windowing::Released);
}

SaverWindows::SaverWindows(const CommandLineOptions& options, const SceneHost& sceneHost)
    : SceneWindows(sceneHost, options.drawing), options_(options) {}

// The user's settings are read before any window takes a monitor, and put back right after
// each one has: nothing depends on clean-up at the end, which the saver never reaches on most
// of its ends.
void SaverWindows::coverEveryMonitor() {
    tolerateDisplayErrors();
    userSettings_ = platform::readUserDisplaySettings(glfwDisplayConnection());
    glfwSetMonitorCallback(onMonitor);
    GLFWmonitor* primary = glfwGetPrimaryMonitor();
    if (!primary || !openFullScreenWindow(primary)) {
        failToOpenWindow();
    }
    followMonitors();
}

void SaverWindows::wrapHost(platform::NativeWindowId host, platform::ClientSize size) {
    setContextHints();
    GLFWwindow* window = wrapHostWindow(host, nullptr);
    if (!window) {
        failToOpenWindow();
    }
    adopt(window, nullptr, size.width, size.height);
}

void SaverWindows::openTrialWindow() {
    setContextHints();
    const WindowSize size = trialWindowSizeOnThisScreen();
    GLFWwindow* window = ::openTrialWindow(size);
    if (!window) {
        failToOpenWindow();
    }
    adopt(window, nullptr, size.width, size.height, Kind::Trial);
}

// From Windows Vista on (and on every other system) a window takes its monitor's current
// mode; older Windows runs the saver in an 800 x 600 mode.
SaverWindow* SaverWindows::openFullScreenWindow(GLFWmonitor* monitor) {
    const GLFWvidmode* mode = glfwGetVideoMode(monitor);
    if (!mode) {
        return nullptr;
    }
    const bool currentMode = platform::systemVersionNumber() >= 60;
    const int width = currentMode ? mode->width : 800;
    const int height = currentMode ? mode->height : 600;
    setFullScreenHints(*mode);
    const bool primary = windows_.empty();
    GLFWwindow* window = glfwCreateWindow(width, height, HOLLOWLIGHT_PRODUCT, monitor, nullptr);
    userSettings_->putBack();
    if (!window) {
        return nullptr;
    }
    // The primary monitor's window has the focus, which keeps a full-screen window on top; the
    // others never get it, so they ask to stay above other windows (Windows already puts every
    // full-screen window there; an X window manager is asked through the window's state).
    if (!primary) {
        glfwSetWindowAttrib(window, GLFW_FLOATING, GLFW_TRUE);
    }
    return &adopt(window, monitor, width, height);
}

// The OpenGL entry-point table is process-wide and loaded once, in the first window's context:
// GLX entry points do not depend on the context, and on WGL one driver gives the same entry
// points to every context of one pixel format, which all the saver's windows share.
SaverWindow& SaverWindows::adopt(GLFWwindow* window, GLFWmonitor* monitor, int width, int height,
                                 Kind kind) {
    const bool first = windows_.empty();
    auto record = std::make_unique<SaverWindow>();
    record->handle = window;
    record->monitor = monitor;
    record->size.set(width, height);
    record->refreshPeriod = monitorRefreshPeriod(monitor ? monitor : glfwGetPrimaryMonitor());
    glfwSetWindowUserPointer(window, record.get());
    if (monitor) {
        glfwSetMonitorUserPointer(monitor, record.get());
    }
    installCallbacks(window, kind == Kind::Trial);
    glfwMakeContextCurrent(window);
    setWindowIcon(window);
    if (first) {
        loadGlEntryPoints(); // a context older than 3.0 still starts: the status is informative
    }
    setInitialGlState(first);
    if (kind == Kind::Saver) {
        glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
    }
    windows_.push_back(std::move(record));
    if (scenesSetUp_) {
        setUpScene(*windows_.back());
    }
    return *windows_.back();
}

void SaverWindows::setUpScenes() {
    for (const auto& window : windows_) {
        setUpScene(*window);
    }
    scenesSetUp_ = true;
}

void SaverWindows::makeCurrent(SceneWindow& window) {
    glfwMakeContextCurrent(static_cast<SaverWindow&>(window).handle);
}

std::vector<PacedWindow*> SaverWindows::pacedWindows() {
    std::vector<PacedWindow*> windows;
    for (const auto& window : windows_) {
        windows.push_back(window.get());
    }
    return windows;
}

void SaverWindows::present(SceneWindow& window) {
    glfwSwapBuffers(static_cast<SaverWindow&>(window).handle);
}

void SaverWindows::handleEvents(double seconds) {
    if (seconds > 0.0) {
        glfwWaitEventsTimeout(seconds);
    } else {
        glfwPollEvents();
    }
    putSettingsBackAfterRestore();
    if (userSettings_) {
        followMonitors();
    }
}

void SaverWindows::putSettingsBackAfterRestore() {
    bool restored = false;
    for (const auto& window : windows_) {
        restored = restored || window->restoredFromIconified;
        window->restoredFromIconified = false;
    }
    if (restored && userSettings_) {
        userSettings_->putBack();
    }
}

// Windows of monitors that have gone are closed; every monitor without a window gets one.
void SaverWindows::followMonitors() {
    for (const auto& window : windows_) {
        if (window->monitorGone) {
            closeWindow(*window);
        }
    }
    std::erase_if(windows_, [](const auto& window) { return window->monitorGone; });
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    for (int i = 0; i < count; ++i) {
        if (!glfwGetMonitorUserPointer(monitors[i]) && !openFullScreenWindow(monitors[i])) {
            glfwSetMonitorUserPointer(monitors[i], &uncoveredMonitor);
        }
    }
}

void SaverWindows::closeWindow(SaverWindow& window) {
    tearDownScene(window);
    glfwDestroyWindow(window.handle);
}

bool SaverWindows::endRequested() const {
    for (const auto& window : windows_) {
        if (glfwGetKey(window->handle, GLFW_KEY_ESCAPE) != GLFW_RELEASE ||
            glfwWindowShouldClose(window->handle)) {
            return true;
        }
    }
    return options_.mode == Preview && !platform::isHostWindowEnabled(options_.hostWindow);
}
