/*
 * Tests wrapHostWindow, which turns an existing Win32 window made outside GLFW into a GLFW window
 * with an OpenGL context. Each test creates ANSI hosts of a private class whose procedure counts
 * probe messages and records destruction messages, wraps one, and drives it through GLFW calls or
 * window messages. Afterwards it checks what GLFW reports and what the host keeps once the GLFW
 * window, GLFW itself or the host goes away. expectHostGivenBack gathers the checks for a released
 * host. The fixture initialises GLFW for each test and terminates it before destroying the hosts
 * it made, so GLFW releases every host it still wraps before that host is destroyed.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

#include <windows.h>

#define GLFW_INCLUDE_NONE
#include <GL/gl.h>
#include <GLFW/glfw3.h>

#include "app/glfw_wrap/glfw_window_wrap.h"
#include "glfw_probe.h"
#include "platform/gl_library.h"

namespace {

constexpr const char* kHostClass = "HollowlightWrapTestHost";
// A private message that only hostProcedure answers, so whether its count rises shows which
// procedure the host's messages reach.
constexpr UINT kHostProbe = WM_APP + 1;
// The host's fixed size, which the framebuffer and placement checks compare against to show that
// the wrap keeps the host's own size.
constexpr int kHostWidth = 157;
constexpr int kHostHeight = 113;

// Counts the probe messages that reach the host's own procedure. The class is an ANSI one, so
// getting it back also shows that the procedure keeps its character set.
int probesSeenByHost = 0;
// The destruction messages that reach the host's own procedure, in order.
std::vector<UINT> destructionSeenByHost;

// Answers the probe itself and hands every other message, the recorded destruction messages
// included, to DefWindowProcA.
LRESULT CALLBACK hostProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kHostProbe) {
        ++probesSeenByHost;
        return 0;
    }
    if (message == WM_DESTROY || message == WM_NCDESTROY) {
        destructionSeenByHost.push_back(message);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

// Runs on every host creation; after the first call RegisterClassA fails because the class already
// exists, and that result is ignored, so the first registration stands.
void registerHostClass() {
    WNDCLASSA hostClass{};
    hostClass.lpfnWndProc = hostProcedure;
    hostClass.hInstance = GetModuleHandleA(nullptr);
    hostClass.lpszClassName = kHostClass;
    RegisterClassA(&hostClass);
}

// Hosts appear at 10,10 with the fixed size; tests that destroy a host themselves call this
// directly, so that TearDown does not destroy it again.
HWND createHost(DWORD style, DWORD extendedStyle = 0, HWND parent = nullptr) {
    registerHostClass();
    return CreateWindowExA(extendedStyle, kHostClass, "host", style, 10, 10, kHostWidth,
                           kHostHeight, parent, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// Wraps with no share window; the handle travels as an integer, the type wrapHostWindow takes.
GLFWwindow* wrap(HWND host) {
    return wrapHostWindow(reinterpret_cast<intptr_t>(host), nullptr);
}

class WrapTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(glfwInit()); }

    // Terminating first lets GLFW release every host it still wraps while those hosts are alive.
    void TearDown() override {
        glfwTerminate();
        for (HWND window : windows) {
            DestroyWindow(window);
        }
    }

    HWND host(DWORD style, DWORD extendedStyle = 0, HWND parent = nullptr) {
        HWND window = createHost(style, extendedStyle, parent);
        windows.push_back(window);
        return window;
    }

    std::vector<HWND> windows;
};

// The probe is counted only if the host's own procedure is back; IsWindowUnicode being false shows
// the procedure was put back with its ANSI character set.
void expectHostGivenBack(HWND host) {
    EXPECT_TRUE(IsWindow(host)) << "the host is destroyed";
    EXPECT_EQ(GetWindowLongPtrA(host, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(hostProcedure));
    EXPECT_FALSE(IsWindowUnicode(host));
    EXPECT_EQ(GetPropW(host, L"GLFW"), nullptr);
    // Through DefWindowProcA, WM_GETICON with ICON_BIG returns the big icon set on the window, or
    // zero if none is set; the host class sets none, so a nonzero answer is the icon GLFW set from
    // giveIcon.
    EXPECT_EQ(SendMessageA(host, WM_GETICON, ICON_BIG, 0), 0) << "GLFW's icon is left behind";
    const int seen = probesSeenByHost;
    SendMessageA(host, kHostProbe, 0, 0);
    EXPECT_EQ(probesSeenByHost, seen + 1) << "the host's procedure gets no messages";
}

// Gives the wrapped window a 16x16 RGBA icon of 1024 bytes, every channel 200, so the host carries
// an icon set through GLFW that a release must take away.
void giveIcon(GLFWwindow* window) {
    std::array<unsigned char, 16 * 16 * 4> pixels{};
    pixels.fill(200);
    const GLFWimage icon{16, 16, pixels.data()};
    glfwSetWindowIcon(window, 1, &icon);
}

// Runs the same checks once for each way of releasing, calling glfwInit again on each pass because
// the terminate pass ends GLFW; the fixture's later glfwTerminate then finds GLFW not initialised,
// which GLFW allows.
TEST_F(WrapTest, DestroyingTheWindowOrGlfwGivesTheHostBack) {
    const std::function<void(GLFWwindow*)> releases[] = {
        [](GLFWwindow* window) { glfwDestroyWindow(window); },
        [](GLFWwindow*) { glfwTerminate(); },
    };
    for (const auto& release : releases) {
        ASSERT_TRUE(glfwInit());
        HWND window = host(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        GLFWwindow* wrapped = wrap(window);
        ASSERT_NE(wrapped, nullptr);
        // GLFW keeps its window record in the host's GLFW property, the same property
        // expectHostGivenBack requires to be gone.
        EXPECT_EQ(GetPropW(window, L"GLFW"), static_cast<void*>(wrapped));
        giveIcon(wrapped);
        const int seen = probesSeenByHost;
        SendMessageA(window, kHostProbe, 0, 0);
        // While the host is wrapped, the probe goes to GLFW's procedure and does not reach the
        // host's own.
        EXPECT_EQ(probesSeenByHost, seen) << "the saved procedure is called while wrapped";
        release(wrapped);
        expectHostGivenBack(window);
    }
}

// A host destroyed while wrapped is released on the way: its own procedure sees its destruction,
// the context goes with it, and the GLFW window asks to close. The record keeps no handle of the
// dead host, so what follows (events, destroying the GLFW window, ending GLFW) reaches none.
TEST_F(WrapTest, AHostDestroyedWhileWrappedIsReleasedAtOnce) {
    const std::function<void(GLFWwindow*)> releases[] = {
        [](GLFWwindow* window) { glfwDestroyWindow(window); },
        [](GLFWwindow*) { glfwTerminate(); },
    };
    for (const auto& release : releases) {
        ASSERT_TRUE(glfwInit());
        // Made with createHost rather than the fixture, because the test destroys the host itself.
        HWND window = createHost(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
        GLFWwindow* wrapped = wrap(window);
        ASSERT_NE(wrapped, nullptr);
        giveIcon(wrapped);
        // A current context lets the test see that destroying the host clears the current context
        // for both GLFW and WGL.
        glfwMakeContextCurrent(wrapped);
        destructionSeenByHost.clear();

        DestroyWindow(window);
        EXPECT_EQ(destructionSeenByHost, (std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}));
        EXPECT_EQ(glfwGetCurrentContext(), nullptr);
        EXPECT_EQ(wglGetCurrentContext(), nullptr);
        EXPECT_TRUE(glfwWindowShouldClose(wrapped));
        EXPECT_EQ(hlprobeNativeWindowOf(wrapped), nullptr);

        // Polling and then releasing must not touch the dead host; the pass ends without a crash
        // or a failed expectation.
        glfwPollEvents();
        release(wrapped);
    }
}

TEST_F(WrapTest, StylesGiveTheWindowAttributes) {
    struct Case {
        const char* name;
        DWORD style;
        DWORD extendedStyle;
        bool child;
        int resizable;
        int decorated;
        int floating;
    };
    // A sizing frame, part of WS_OVERLAPPEDWINDOW, makes the window resizable; a border makes it
    // decorated; WS_EX_TOPMOST makes it floating.
    for (const auto& c : {
             Case{"sizing border", WS_OVERLAPPEDWINDOW, 0, false, 1, 1, 0},
             Case{"thin border", WS_POPUP | WS_BORDER, 0, false, 0, 1, 0},
             Case{"topmost popup", WS_POPUP, WS_EX_TOPMOST, false, 0, 0, 1},
             Case{"borderless child", WS_CHILD | WS_VISIBLE, 0, true, 0, 0, 0},
         }) {
        // A child window needs a parent, which the fixture also tracks so TearDown destroys it.
        HWND parent = c.child ? host(WS_OVERLAPPEDWINDOW) : nullptr;
        GLFWwindow* wrapped = wrap(host(c.style, c.extendedStyle, parent));
        ASSERT_NE(wrapped, nullptr) << c.name;
        EXPECT_EQ(glfwGetWindowAttrib(wrapped, GLFW_RESIZABLE), c.resizable) << c.name;
        EXPECT_EQ(glfwGetWindowAttrib(wrapped, GLFW_DECORATED), c.decorated) << c.name;
        EXPECT_EQ(glfwGetWindowAttrib(wrapped, GLFW_FLOATING), c.floating) << c.name;
        glfwDestroyWindow(wrapped);
    }
}

TEST_F(WrapTest, StartsInTheHostsWindowState) {
    struct Case {
        int showCommand;
        int maximized;
        int iconified;
    };
    for (const auto [showCommand, maximized, iconified] :
         {Case{SW_SHOWNORMAL, 0, 0}, Case{SW_MAXIMIZE, 1, 0}, Case{SW_MINIMIZE, 0, 1}}) {
        HWND window = host(WS_OVERLAPPEDWINDOW);
        // The show command sets the host's state before wrapping, so the attributes read straight
        // after the wrap show what wrapHostWindow took over from the host.
        ShowWindow(window, showCommand);
        GLFWwindow* wrapped = wrap(window);
        ASSERT_NE(wrapped, nullptr) << showCommand;
        EXPECT_EQ(glfwGetWindowAttrib(wrapped, GLFW_MAXIMIZED), maximized) << showCommand;
        EXPECT_EQ(glfwGetWindowAttrib(wrapped, GLFW_ICONIFIED), iconified) << showCommand;
        glfwDestroyWindow(wrapped);
    }
}

// The host is not moved, resized, retitled or hidden; drawing lands in its client area.
TEST_F(WrapTest, DrawsIntoTheHostAsItIs) {
    // A popup with no border has a client area as large as the window, so the framebuffer must be
    // exactly kHostWidth by kHostHeight.
    HWND window = host(WS_POPUP | WS_VISIBLE);
    GLFWwindow* wrapped = wrap(window);
    ASSERT_NE(wrapped, nullptr);
    RECT placed;
    GetWindowRect(window, &placed);
    EXPECT_EQ(placed.left, 10);
    EXPECT_EQ(placed.right - placed.left, kHostWidth);
    EXPECT_TRUE(IsWindowVisible(window));
    int width = 0;
    int height = 0;
    glfwGetFramebufferSize(wrapped, &width, &height);
    EXPECT_EQ(width, kHostWidth);
    EXPECT_EQ(height, kHostHeight);

    glfwMakeContextCurrent(wrapped);
    glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    std::array<unsigned char, 4> pixel{};
    // Reads the centre pixel at 78,56; the 0.5 green component is 127.5 on a 255 scale and rounds
    // to 127 or 128, hence the tolerance of one.
    glReadPixels(kHostWidth / 2, kHostHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    EXPECT_EQ(pixel[0], 255);
    EXPECT_NEAR(pixel[1], 128, 1);
    EXPECT_EQ(pixel[2], 0);
    glfwSwapBuffers(wrapped);
    glfwMakeContextCurrent(nullptr);
}

// GLFW's procedure handles the host's messages: resizing, keys and close requests reach the
// ordinary GLFW calls, and a close request leaves the host to its owner.
TEST_F(WrapTest, HostMessagesReachGlfw) {
    HWND window = host(WS_OVERLAPPEDWINDOW | WS_VISIBLE);
    GLFWwindow* wrapped = wrap(window);
    ASSERT_NE(wrapped, nullptr);
    // Static because the callbacks are captureless lambdas converted to GLFW's plain function
    // pointers, which cannot reach locals.
    static int reportedWidth = 0;
    static int pressedKey = GLFW_KEY_UNKNOWN;
    glfwSetWindowSizeCallback(wrapped, [](GLFWwindow*, int width, int) { reportedWidth = width; });
    glfwSetKeyCallback(wrapped, [](GLFWwindow*, int key, int, int action, int) {
        if (action == GLFW_PRESS) {
            pressedKey = key;
        }
    });

    // SetWindowPos delivers the size change before it returns, so the size callback has run
    // without polling; the width it reports is the client width, less than 300 by the frame.
    SetWindowPos(window, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client;
    GetClientRect(window, &client);
    EXPECT_EQ(reportedWidth, client.right);

    // Posted rather than sent, so the key reaches GLFW only through glfwPollEvents; lParam carries
    // a repeat count of 1 and the scan code in bits 16 to 23.
    PostMessageA(window, WM_KEYDOWN, 'A', 1 | MapVirtualKeyA('A', MAPVK_VK_TO_VSC) << 16);
    glfwPollEvents();
    EXPECT_EQ(pressedKey, GLFW_KEY_A);

    // DefWindowProcA would destroy the host on WM_CLOSE; GLFW's procedure only raises the close
    // flag, so the host stays alive for its owner.
    SendMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(glfwWindowShouldClose(wrapped));
    EXPECT_TRUE(IsWindow(window));
}

// A failed context creation leaves nothing behind on the host.
TEST_F(WrapTest, ContextFailureGivesTheHostBack) {
    HWND window = host(WS_OVERLAPPEDWINDOW);
    // No OpenGL 9 exists, so the wrap fails at context creation, and the host must still come back
    // with nothing of GLFW left on it.
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 9);
    EXPECT_EQ(wrap(window), nullptr);
    EXPECT_EQ(glfwGetError(nullptr), GLFW_VERSION_UNAVAILABLE);
    expectHostGivenBack(window);
}

TEST_F(WrapTest, RefusesHandlesThatNameNoWindow) {
    HWND gone = createHost(WS_POPUP);
    DestroyWindow(gone);
    // Both a null handle and the handle of a destroyed window must be refused before anything is
    // done to a window.
    for (HWND handle : {static_cast<HWND>(nullptr), gone}) {
        EXPECT_EQ(wrap(handle), nullptr);
        EXPECT_EQ(glfwGetError(nullptr), GLFW_INVALID_VALUE);
    }
}

TEST_F(WrapTest, RefusesAShareWindowWithoutContext) {
    // A share window must have a context to share objects with, and one made with GLFW_NO_API has
    // none.
    glfwWindowHint(GLFW_CLIENT_API, GLFW_NO_API);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* noContext = glfwCreateWindow(16, 16, "no context", nullptr, nullptr);
    ASSERT_NE(noContext, nullptr);
    // Restores the default hints, so the wrap itself asks for an ordinary OpenGL context.
    glfwDefaultWindowHints();
    EXPECT_EQ(wrapHostWindow(reinterpret_cast<intptr_t>(host(WS_POPUP)), noContext), nullptr);
    EXPECT_EQ(glfwGetError(nullptr), GLFW_NO_WINDOW_CONTEXT);
}

// Outside the fixture, so GLFW is never initialised; glfwGetError can be called before glfwInit
// and reports GLFW_NOT_INITIALIZED.
TEST(WrapWithoutGlfw, RefusesBeforeInitialisation) {
    HWND window = createHost(WS_POPUP);
    EXPECT_EQ(wrap(window), nullptr);
    EXPECT_EQ(glfwGetError(nullptr), GLFW_NOT_INITIALIZED);
    EXPECT_EQ(GetPropW(window, L"GLFW"), nullptr);
    DestroyWindow(window);
}

// OpenGL 1.1 comes from the library's exports, later functions from the context's driver.
TEST_F(WrapTest, GlLibraryFindsOldAndNewEntryPoints) {
    // The lookups beyond glClear need the wrapped window's context to be current, since they come
    // from its driver.
    GLFWwindow* wrapped = wrap(host(WS_POPUP));
    ASSERT_NE(wrapped, nullptr);
    glfwMakeContextCurrent(wrapped);
    const platform::GlLibrary library;
    EXPECT_NE(library.lookup("glClear"), nullptr);
    EXPECT_NE(library.lookup("glGenFramebuffers"), nullptr);
    EXPECT_NE(library.lookup("glTexStorage2D"), nullptr);
    EXPECT_EQ(library.lookup("glNoSuchFunction"), nullptr);
    glfwMakeContextCurrent(nullptr);
}

} // namespace
