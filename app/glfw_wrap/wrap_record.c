// The part of wrapping a native window that is the same on every platform.
#include "wrap_record.h"

#include <stdlib.h>

GLFWbool hlwrapCopyHints(GLFWwindow* share, _GLFWwndconfig* wndconfig, _GLFWctxconfig* ctxconfig,
                         _GLFWfbconfig* fbconfig) {
    *fbconfig = _glfw.hints.framebuffer;
    *ctxconfig = _glfw.hints.context;
    *wndconfig = _glfw.hints.window;

    // The new context shares its objects with `share`'s context when `share` is not null.
    ctxconfig->share = (_GLFWwindow*)share;

    return _glfwIsValidContextConfig(ctxconfig);
}

_GLFWwindow* hlwrapNewRecord(const _GLFWwndconfig* wndconfig, const _GLFWfbconfig* fbconfig) {
    // calloc leaves every field not set below at zero or null. Linking the record into GLFW's
    // window list here, before the native handle is set, puts it among GLFW's windows.
    _GLFWwindow* window = calloc(1, sizeof(_GLFWwindow));
    window->next = _glfw.windowListHead;
    _glfw.windowListHead = window;

    window->autoIconify = wndconfig->autoIconify;
    window->focusOnShow = wndconfig->focusOnShow;
    window->cursorMode = GLFW_CURSOR_NORMAL;

    window->doublebuffer = fbconfig->doublebuffer;

    // GLFW_DONT_CARE leaves the size limits and the aspect ratio unset, as glfwCreateWindow leaves
    // them until they are asked for.
    window->minwidth = GLFW_DONT_CARE;
    window->minheight = GLFW_DONT_CARE;
    window->maxwidth = GLFW_DONT_CARE;
    window->maxheight = GLFW_DONT_CARE;
    window->numer = GLFW_DONT_CARE;
    window->denom = GLFW_DONT_CARE;

    return window;
}
