// Measures what the frame-rate overlay adds to a frame on this machine's OpenGL: its two lines
// drawn over a finished frame, with glFinish after each, at a monitor's size and a preview
// pane's.
//
//   overlay_bench     (needs an X display)
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/hidden_context/hidden_context.h"
#include "frame_timing.h"
#include "render/colour_target.h"
#include "render/fps_text.h"
#include "render/text_overlay.h"

namespace {

constexpr int kRuns = 200;

struct Size {
    int width;
    int height;
};

// No frame is timed by a clock here; a program that does not compile ends the benchmark.
class BenchHost final : public SceneHost {
  public:
    double clockSeconds() const override { return 0.0; }
    [[noreturn]] void failStartup(std::initializer_list<std::string> messages,
                                  Windowing) const override {
        for (const std::string& message : messages) {
            std::fprintf(stderr, "overlay_bench: %s\n", message.c_str());
        }
        std::exit(1);
    }
};

// The longest lines the saver shows: a reduced size's, with a four-digit rate.
void timeOverlay(TextOverlay& overlay, Size size) {
    const std::vector<std::string> lines = frameRateLines(1234.5, {3839, 2159, false}, 3840, 2160);
    const GLuint target = createColourTarget(size.width, size.height);
    std::vector<double> ms;
    for (int run = 0; run <= kRuns; ++run) {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glClear(GL_COLOR_BUFFER_BIT);
        const double runMs = frameMs([&] { overlay.draw(lines, size.width, size.height); });
        if (run > 0) { // the first one warms up
            ms.push_back(runMs);
        }
    }
    const OverlayRectangle rectangle = TextOverlay::rectangle(lines, size.width, size.height);
    std::printf("| %4dx%-4d | %6.3f | %3dx%-3d |\n", size.width, size.height, median(ms),
                rectangle.width, rectangle.height);
    glDeleteFramebuffers(1, &target);
}

} // namespace

int main() {
    if (!openHiddenContext()) {
        std::fprintf(stderr, "overlay_bench: no OpenGL context (is DISPLAY set?)\n");
        return 1;
    }
    std::printf("renderer: %s\n\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    const BenchHost host;
    TextOverlay overlay(host);
    std::printf("| framebuffer | overlay ms per frame (median of %d) | rectangle |\n", kRuns);
    std::printf("|---|---|---|\n");
    for (const Size size : {Size{1920, 1080}, Size{320, 240}}) {
        timeOverlay(overlay, size);
    }
    return 0;
}
