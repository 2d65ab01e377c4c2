// Compiled against GLFW's internal headers, like the wrapping it checks.
#include "internal.h"

#include "glfw_probe.h"

void* hlprobeNativeWindowOf(GLFWwindow* window) {
    return ((_GLFWwindow*)window)->win32.handle;
}
