#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "render/drawing_size.h"
#include "render/gl.h"
#include "test_scene_host.h"

struct GLFWwindow;

// Every RGBA byte of a framebuffer of this size, bottom row first.
std::vector<unsigned char> framebufferPixels(GLuint framebuffer, const DrawingSize& size);

// A real OpenGL context (Mesa on the test's X server) in a hidden window, with the program's
// entry-point table loaded, and a framebuffer of the given size to draw into.
class GlTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Makes an RGBA8 framebuffer of this size the drawing size and `target`; scenes present to
    // it through setPresentationFramebuffer.
    void presentTo(int width, int height);

    // The RGB pixel at (x, y) of the presentation target, y counted from the bottom.
    std::vector<unsigned char> pixelAt(int x, int y) const;

    // Every RGBA byte of the presentation target, bottom row first.
    std::vector<unsigned char> allPixels() const;

    GLFWwindow* window = nullptr;
    GLuint target = 0;
    DrawingSize size;
    TestSceneHost host;
};
