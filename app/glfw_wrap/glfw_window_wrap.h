#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct GLFWwindow;

// Builds a GLFW window around an existing native window (the host), with an OpenGL context made
// from the current window hints, as glfwCreateWindow does for a window of its own. Null on
// failure, reported through GLFW's error callback. glfwDestroyWindow and glfwTerminate give
// the host back to its owner instead of destroying it.
struct GLFWwindow* wrapHostWindow(intptr_t host, struct GLFWwindow* share);

// GLFW's connection to the display system (its X11 Display*), for requests that must be ordered
// with GLFW's own; null on Windows, which has no such connection, and before glfwInit.
void* glfwDisplayConnection(void);

// Keeps the process alive when a request on GLFW's connection fails because what it named has
// gone between two requests (a host window destroyed, a monitor unplugged): such errors are
// dropped for the rest of the process. Nothing to do on Windows.
void tolerateDisplayErrors(void);

#ifdef __cplusplus
}
#endif
