#pragma once

#include <initializer_list>
#include <string>

#include "render/scene_host.h"

// Shows a start-up message: a modal box with caption "Debug" and the information icon.
void showDebugMessage(const std::string& text);

// The one end of a start-up that cannot go on: shows each message as a "Debug" box, releases
// GLFW when asked, and ends the process with the start-up failure status.
[[noreturn]] void failStartup(std::initializer_list<std::string> messages,
                              SceneHost::Windowing windowing);

// What the saver's scenes run on: GLFW's clock, and the failure path above.
class GlfwSceneHost final : public SceneHost {
  public:
    float clockSeconds() const override;
    [[noreturn]] void failStartup(std::initializer_list<std::string> messages,
                                  Windowing windowing) const override;
};
