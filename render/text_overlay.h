#pragma once

#include <string>
#include <vector>

#include "render/gl.h"
#include "render/program.h"
#include "render/scene_host.h"

struct OverlayFontSize;

// A rectangle of framebuffer pixels, counted from the bottom-left corner.
struct OverlayRectangle {
    int x;
    int y;
    int width;
    int height;
};

// Lines of white text with a dark edge, drawn over a finished frame in the bottom-left corner
// of a framebuffer, so that they read on light and dark parts of the picture alike. The text
// grows with the framebuffer: readable on a large monitor and in a small preview pane.
//
// Made in, and drawing in, the OpenGL context that is current when it is made: each context
// needs an overlay of its own. Drawing leaves the state the scene relies on as it was: blending
// off, the current program, the active texture unit and the textures bound on the scene's
// units, the array buffer, the vertex attribute arrays and the unpack alignment.
class TextOverlay {
  public:
    // A program that does not compile or link ends the start-up through the host.
    explicit TextOverlay(const SceneHost& host);
    ~TextOverlay();
    TextOverlay(const TextOverlay&) = delete;
    TextOverlay& operator=(const TextOverlay&) = delete;

    // Draws the lines, the first on top, into the framebuffer that is bound, of this size, and
    // leaves the viewport covering all of it. Characters the overlay's font lacks are left out.
    void draw(const std::vector<std::string>& lines, int width, int height);

    // The rectangle anchored at the bottom-left corner that holds everything `draw` would
    // change for these lines in a framebuffer of this size: no pixel outside it changes.
    static OverlayRectangle rectangle(const std::vector<std::string>& lines, int width, int height);

  private:
    void uploadAtlas();
    void bindVertices(const std::vector<float>& vertices);

    GLFWProgram program_;
    GLuint texture_ = 0;
    GLuint vertexBuffer_ = 0;
};
