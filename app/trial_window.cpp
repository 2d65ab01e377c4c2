#include "app/trial_window.h"

#include <algorithm>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "resources/product.h"

namespace {

constexpr WindowSize kPreferred{1280, 720};

// A tap of Escape often falls between two looks at the key's state: the press itself closes the
// window. Other keys do nothing.
void closeOnEscape(GLFWwindow* window, int key, int, int action, int) {
    if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS) {
        glfwSetWindowShouldClose(window, GLFW_TRUE);
    }
}

} // namespace

WindowSize trialWindowSize(int availableWidth, int availableHeight) {
    const double scale = std::min({1.0, static_cast<double>(availableWidth) / kPreferred.width,
                                   static_cast<double>(availableHeight) / kPreferred.height});
    return {std::max(16, static_cast<int>(kPreferred.width * scale)),
            std::max(9, static_cast<int>(kPreferred.height * scale))};
}

// The part of the primary monitor that windows may use, without panels and task bars.
WindowSize trialWindowSizeOnThisScreen() {
    GLFWmonitor* monitor = glfwGetPrimaryMonitor();
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    if (monitor) {
        glfwGetMonitorWorkarea(monitor, &x, &y, &width, &height);
    }
    return width > 0 && height > 0 ? trialWindowSize(width, height) : kPreferred;
}

GLFWwindow* openTrialWindow(WindowSize size) {
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    glfwWindowHint(GLFW_DECORATED, GLFW_TRUE);
    GLFWwindow* window =
        glfwCreateWindow(size.width, size.height, HOLLOWLIGHT_PRODUCT, nullptr, nullptr);
    if (window) {
        glfwSetKeyCallback(window, closeOnEscape);
    }
    return window;
}
