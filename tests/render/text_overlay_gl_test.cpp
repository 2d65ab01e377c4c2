#include "gl_test_context.h"

#include <memory>
#include <ostream>

#include "render/fps_text.h"
#include "render/scene.h"
#include "render/text_overlay.h"

namespace {

const std::vector<std::string> kLines = {"59.8 fps", "1152x648 (36%)"};

struct OverlayCase {
    int width;
    int height;
    double scale;
};

void PrintTo(const OverlayCase& overlayCase, std::ostream* out) {
    *out << overlayCase.width << "x" << overlayCase.height << " at scale " << overlayCase.scale;
}

// A monitor at its smallest size, and a preview pane at full resolution.
const OverlayCase kCases[] = {
    {1920, 1080, 0.125},
    {320, 240, 1.0},
};

class TextOverlayGlTest : public GlTest {
  protected:
    void drawFrame(float time) {
        scene->state().time = time;
        scene->drawFrame();
    }

    void makeScene(const OverlayCase& overlayCase) {
        presentTo(overlayCase.width, overlayCase.height);
        scene = std::make_unique<Scene>(host, size);
        scene->setPresentationFramebuffer(target);
        scene->setResolution(
            resolutionAt(overlayCase.scale, overlayCase.width, overlayCase.height));
    }

    void drawOverlay() {
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        overlay->draw(kLines, size.screenWidth, size.screenHeight);
    }

    void TearDown() override {
        overlay.reset();
        scene.reset();
        GlTest::TearDown();
    }

    std::unique_ptr<Scene> scene;
    std::unique_ptr<TextOverlay> overlay;
};

bool whiteish(const unsigned char* pixel) {
    return pixel[0] > 230 && pixel[1] > 230 && pixel[2] > 230;
}

bool dark(const unsigned char* pixel) {
    return pixel[0] < 40 && pixel[1] < 40 && pixel[2] < 40;
}

// The overlay changes nothing outside its rectangle, anchored at the bottom-left corner, and
// lays white text with a dark edge inside it.
TEST_F(TextOverlayGlTest, ChangesOnlyItsRectangleAndWritesWhiteTextWithADarkEdge) {
    for (const OverlayCase& overlayCase : kCases) {
        SCOPED_TRACE(std::to_string(overlayCase.width) + "x" + std::to_string(overlayCase.height));
        makeScene(overlayCase);
        overlay = std::make_unique<TextOverlay>(host);
        drawFrame(2.5f);
        const std::vector<unsigned char> without = allPixels();
        drawOverlay();
        const std::vector<unsigned char> with = allPixels();
        const OverlayRectangle rectangle =
            TextOverlay::rectangle(kLines, overlayCase.width, overlayCase.height);
        EXPECT_EQ(rectangle.x, 0);
        EXPECT_EQ(rectangle.y, 0);
        EXPECT_LT(rectangle.width, overlayCase.width);
        EXPECT_LT(rectangle.height, overlayCase.height / 2);
        int changedOutside = 0, white = 0, darkened = 0;
        for (int y = 0; y < overlayCase.height; ++y) {
            for (int x = 0; x < overlayCase.width; ++x) {
                const std::size_t at = (static_cast<std::size_t>(y) * overlayCase.width + x) * 4;
                const bool inside = x < rectangle.width && y < rectangle.height;
                const bool changed = !std::equal(&with[at], &with[at] + 4, &without[at]);
                changedOutside += !inside && changed;
                white += inside && changed && whiteish(&with[at]);
                darkened += inside && changed && dark(&with[at]);
            }
        }
        EXPECT_EQ(changedOutside, 0);
        // Two lines of text: over a hundred white pixels in a preview, thousands on a monitor.
        EXPECT_GT(white, 100);
        EXPECT_GT(darkened, 100);
        overlay.reset();
        scene.reset();
    }
}

GLint integer(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

// What of the context's state the scene relies on: blending off, its program, its array
// buffer, the vertex attribute arrays it enabled (and no others), the textures bound on its
// units, the active unit, the unpack alignment.
std::vector<GLint> sceneState() {
    std::vector<GLint> state{glIsEnabled(GL_BLEND), integer(GL_CURRENT_PROGRAM),
                             integer(GL_ARRAY_BUFFER_BINDING), integer(GL_ACTIVE_TEXTURE),
                             integer(GL_UNPACK_ALIGNMENT)};
    GLint attributes = 0;
    glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &attributes);
    for (GLuint index = 0; index < static_cast<GLuint>(attributes); ++index) {
        GLint enabled = 0;
        glGetVertexAttribiv(index, GL_VERTEX_ATTRIB_ARRAY_ENABLED, &enabled);
        state.push_back(enabled);
    }
    const GLint activeUnit = integer(GL_ACTIVE_TEXTURE);
    for (GLenum unit = 0; unit < 3; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        state.push_back(integer(GL_TEXTURE_BINDING_2D));
    }
    glActiveTexture(static_cast<GLenum>(activeUnit));
    return state;
}

// Each case in a context of its own, in which no overlay has existed before: the scene's state
// and frame from before the overlay was made are the ones to keep. The overlay leaves that state
// as it found it, and the scene's next frame is that frame again.
class OverlayStateGlTest : public TextOverlayGlTest,
                           public ::testing::WithParamInterface<OverlayCase> {};

TEST_P(OverlayStateGlTest, LeavesTheSceneItsStateAndItsFrame) {
    makeScene(GetParam());
    drawFrame(2.5f);
    const std::vector<GLint> stateBefore = sceneState();
    const std::vector<unsigned char> frameBefore = allPixels();
    overlay = std::make_unique<TextOverlay>(host);
    drawOverlay();
    EXPECT_EQ(sceneState(), stateBefore);
    drawFrame(2.5f);
    EXPECT_TRUE(allPixels() == frameBefore);
}

INSTANTIATE_TEST_SUITE_P(MonitorAndPreview, OverlayStateGlTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
