#pragma once

#include <memory>
#include <vector>

#include "app/command_line.h"
#include "app/scene_window.h"
#include "platform/display_power.h"
#include "platform/host_window.h"

struct GLFWwindow;
struct GLFWmonitor;

// One GLFW window of the saver and what draws in it. A GLFW window's user pointer is its record.
struct SaverWindow final : SceneWindow {
    GLFWwindow* handle = nullptr;
    // The monitor a full-screen window covers; null for a window inside a host.
    GLFWmonitor* monitor = nullptr;
    bool monitorGone = false;
    bool restoredFromIconified = false;
};

// The saver's windows: one on every monitor in the full-screen modes, kept in step with the
// monitors as they come and go, or the one window inside a host. Each has its own OpenGL
// context and scene; the first window is the primary monitor's (or the host's).
class SaverWindows final : public SceneWindows {
  public:
    SaverWindows(const CommandLineOptions& options, const SceneHost& sceneHost);

    // A full-screen window on every monitor, the primary's first. Ends the process when the
    // primary monitor's window cannot be opened.
    void coverEveryMonitor();
    // The one window inside a host of that client size. Ends the process when it cannot be
    // made.
    void wrapHost(platform::NativeWindowId host, platform::ClientSize size);
    // The ordinary window on the desktop that --window asks for. Ends the process when it
    // cannot be opened.
    void openTrialWindow();

    // Makes every window's scene (each in its own context).
    void setUpScenes();

    std::vector<PacedWindow*> pacedWindows() override;
    void handleEvents(double seconds) override;
    bool endRequested() const override;

  private:
    void makeCurrent(SceneWindow& window) override;
    void present(SceneWindow& window) override;
    SaverWindow* openFullScreenWindow(GLFWmonitor* monitor);
    // Only a trial window keeps its cursor and ignores keys and buttons.
    enum class Kind { Saver, Trial };
    SaverWindow& adopt(GLFWwindow* window, GLFWmonitor* monitor, int width, int height,
                       Kind kind = Kind::Saver);
    void followMonitors();
    void closeWindow(SaverWindow& window);
    void putSettingsBackAfterRestore();

    const CommandLineOptions& options_;
    std::unique_ptr<platform::UserDisplaySettings> userSettings_;
    std::vector<std::unique_ptr<SaverWindow>> windows_;
    bool scenesSetUp_ = false;
};

// The start-up failure when a window cannot be opened: "Failed to open window", GLFW released.
[[noreturn]] void failToOpenWindow();
