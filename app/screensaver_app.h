#pragma once

#include "app/command_line.h"
#include "app/saver_windows.h"
#include "app/startup_failure.h"

// Owns the saver's windows. Construction does all of the start-up before the scenes: GLFW, then
// a window on every monitor (or the one inside a host), each with its context, callbacks,
// icon and fixed GL state, and the OpenGL entry points. It returns with the windows open, or
// ends the process.
class ScreensaverApp {
  public:
    explicit ScreensaverApp(const CommandLineOptions& options);

    // Sets the scenes up, then draws frames until something ends the saver.
    void runMainLoop();

    const CommandLineOptions& options;

  private:
    void initGlfw();
    void openWindow();

    GlfwSceneHost sceneHost_;
    SaverWindows windows_;
};
