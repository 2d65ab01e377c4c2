#pragma once

// Looks into GLFW's internal state on behalf of the tests.

#ifdef __cplusplus
extern "C" {
#endif

typedef struct GLFWwindow GLFWwindow;

// The native window that GLFW's calls on this window record reach, or null for none.
void* hlprobeNativeWindowOf(GLFWwindow* window);

#ifdef __cplusplus
}
#endif
