#include "app/startup_failure.h"

#include <cstdlib>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "app/exit_status.h"
#include "platform/message_box.h"

void showDebugMessage(const std::string& text) {
    platform::showMessageBox(text, "Debug", platform::MessageIcon::Information);
}

void failStartup(std::initializer_list<std::string> messages, SceneHost::Windowing windowing) {
    for (const std::string& message : messages) {
        showDebugMessage(message);
    }
    if (windowing == SceneHost::Windowing::Released) {
        glfwTerminate();
    }
    std::exit(kExitStartupFailure);
}

float GlfwSceneHost::clockSeconds() const {
    return static_cast<float>(glfwGetTime());
}

void GlfwSceneHost::failStartup(std::initializer_list<std::string> messages,
                                Windowing windowing) const {
    ::failStartup(messages, windowing);
}
