#include <gtest/gtest.h>

#include <windows.h>
#include <xinput.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "xinput_pin.h"

namespace {

// Far more cycles than any test program makes: under Wine 8.0, the same loop without the pin
// ends in an execute fault inside the unmapped library within a few hundred.
constexpr int kCycles = 3000;

using GetCapabilities = DWORD(WINAPI*)(DWORD, DWORD, XINPUT_CAPABILITIES*);

// What glfwInit and glfwTerminate do to XInput: load the library, ask for the first pad's
// capabilities, which starts the library's background thread, and free the library.
void initAndTerminateXInput() {
    HMODULE library = LoadLibraryW(kXInputLibrary);
    ASSERT_NE(library, nullptr);
    // The cast through the generic function type keeps the compiler from comparing the types.
    const auto getCapabilities = reinterpret_cast<GetCapabilities>(
        reinterpret_cast<void (*)()>(GetProcAddress(library, "XInputGetCapabilities")));
    ASSERT_NE(getCapabilities, nullptr);
    XINPUT_CAPABILITIES capabilities{};
    getCapabilities(0, 0, &capabilities);
    FreeLibrary(library);
}

TEST(XInputPin, KeepsTheLibraryLoadedThroughGlfw) {
    ASSERT_TRUE(glfwInit());
    glfwTerminate();
    EXPECT_NE(GetModuleHandleW(kXInputLibrary), nullptr);
}

TEST(XInputPin, SurvivesManyLoadAndFreeCycles) {
    for (int cycle = 0; cycle < kCycles; ++cycle) {
        ASSERT_NO_FATAL_FAILURE(initAndTerminateXInput()) << "cycle " << cycle;
    }
    EXPECT_NE(GetModuleHandleW(kXInputLibrary), nullptr);
}

} // namespace
