/*
 * Gives each GL test a hidden window with a current OpenGL context and reads back what is drawn.
 * SetUp opens the context, and TearDown destroys the window before ending GLFW. presentTo makes
 * the target and records its size, which pixelAt and allPixels read, so it must come first.
 */
#include "gl_test_context.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "app/hidden_context/hidden_context.h"
#include "render/colour_target.h"

void GlTest::SetUp() {
    window = openHiddenContext();
    ASSERT_NE(window, nullptr) << "no OpenGL context: the gl tests need an X server in DISPLAY";
}

void GlTest::TearDown() {
    glfwDestroyWindow(window);
    glfwTerminate();
}

void GlTest::presentTo(int width, int height) {
    target = createColourTarget(width, height);
    size.set(width, height);
}

std::vector<unsigned char> GlTest::pixelAt(int x, int y) const {
    std::vector<unsigned char> pixel(3);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    // Byte alignment keeps the 3-byte RGB pixel unpadded; the later RGBA reads have 4-byte rows
    // either way.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}

std::vector<unsigned char> framebufferPixels(GLuint framebuffer, const DrawingSize& size) {
    // The width is widened before multiplying, so 320x180 gives 230400 bytes without int overflow.
    std::vector<unsigned char> pixels(static_cast<size_t>(size.screenWidth) * size.screenHeight *
                                      4);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.screenWidth, size.screenHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    return pixels;
}

std::vector<unsigned char> GlTest::allPixels() const {
    return framebufferPixels(target, size);
}
