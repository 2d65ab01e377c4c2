// Linked into every Windows test program that starts and ends GLFW more than once.
//
// HACK: Wine 8.0's xinput1_4.dll starts a background thread (wine_xinput_hid_update) on the
//       first XInputGetCapabilities after each load, which glfwInit makes, and unmaps the
//       library on the FreeLibrary that glfwTerminate makes, while that thread is still
//       returning into it after signalling its end: now and then the program dies of an
//       execute fault inside the vanished library. One load of our own that is never freed
//       keeps the library mapped for the life of the process. The saver starts GLFW once and
//       needs none of this.

#include "xinput_pin.h"

#include <windows.h>

namespace {

const HMODULE pinnedXInput = LoadLibraryW(kXInputLibrary);

} // namespace
