#pragma once

#include <initializer_list>
#include <string>

#include "render/scene_host.h"

// From now on, messages go to standard error instead of message boxes.
void reportMessagesOnStandardError();

// Shows a message: a modal box with this caption and the information icon, or a line on
// standard error.
void showMessage(const std::string& text, const char* caption);

// Shows a start-up message with the caption "Debug".
void showDebugMessage(const std::string& text);

// The one end of a start-up that cannot go on: shows each message as a "Debug" message,
// releases GLFW when asked, and ends the process with the start-up failure status.
[[noreturn]] void failStartup(std::initializer_list<std::string> messages,
                              SceneHost::Windowing windowing);

// What the saver's scenes run on: GLFW's clock, and the failure path above.
// The mesh loader's progress goes to standard output when `verbose`, as --verbose asks.
class GlfwSceneHost final : public SceneHost {
  public:
    explicit GlfwSceneHost(bool verbose) : verbose_(verbose) {}
    double clockSeconds() const override;
    [[noreturn]] void failStartup(std::initializer_list<std::string> messages,
                                  Windowing windowing) const override;
    std::ostream& progressOutput() const override;

  private:
    bool verbose_;
};
