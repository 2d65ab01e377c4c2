#include "app/glfw_callbacks.h"

#include <cstdlib>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "app/exit_status.h"
#include "app/saver_windows.h"
#include "app/startup_failure.h"

void onGlfwError(int, const char* description) {
    showMessage(description, "Error");
}

// Each window's record carries the drawing size of the scene that draws for it.
void onWindowSize(GLFWwindow* window, int width, int height) {
    static_cast<SaverWindow*>(glfwGetWindowUserPointer(window))->size.set(width, height);
}

void onKey(GLFWwindow*, int, int, int, int) {
    std::exit(kExitNormal);
}

void onMouseButton(GLFWwindow*, int, int, int) {
    std::exit(kExitNormal);
}

void onCursorPos(GLFWwindow*, double, double) {}

void onScroll(GLFWwindow*, double, double) {}
