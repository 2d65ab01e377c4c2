/*
 * Asks GLFW for an OpenGL 2.0 context on a hidden 64 by 64 window, makes it current, then loads
 * the entry points; any failure returns null.
 */
#include "app/hidden_context/hidden_context.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "render/gl_entry_points.h"
#include "resources/product.h"

GLFWwindow* openHiddenContext() {
    if (!glfwInit()) {
        return nullptr;
    }
    // These hints stay in force for later glfwCreateWindow calls until they are reset.
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    GLFWwindow* window = glfwCreateWindow(64, 64, HOLLOWLIGHT_PRODUCT, nullptr, nullptr);
    if (window) {
        glfwMakeContextCurrent(window);
        loadGlEntryPoints();
    }
    return window;
}
