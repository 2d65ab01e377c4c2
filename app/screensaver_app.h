#pragma once

#include "app/command_line.h"
#include "app/startup_failure.h"
#include "render/drawing_size.h"

struct GLFWwindow;

// Owns the saver's window. Construction does all of the start-up before the scene: GLFW, the
// drawing size, the window with its context, callbacks and icon, the OpenGL entry points and
// the fixed GL state. It returns with the context current, or ends the process.
class ScreensaverApp {
  public:
    explicit ScreensaverApp(const CommandLineOptions& options);

    // Sets the scene up, then draws frames until something ends the saver.
    void runMainLoop();

    GLFWwindow* window = nullptr;
    const CommandLineOptions& options;
    // The window's drawing size, written at start-up and by the size callback, read by the scene.
    DrawingSize drawingSize;

  private:
    void initGlfw();
    void chooseScreenSize();
    void openWindow();
    void setInitialGlState();
    void advanceFrame();
    bool hostStillEnabled() const;

    GlfwSceneHost sceneHost_;
};
