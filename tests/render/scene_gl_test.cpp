#include "gl_call_counter.h"
#include "gl_test_context.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "app/hidden_context/hidden_context.h"
#include "render/colour_target.h"
#include "render/resolution.h"
#include "render/scene.h"
#include "render/scene_time.h"

namespace {

class SceneGlTest : public GlTest {
  protected:
    // A scene drawing into a target of this size, as the saver's scene draws into its window.
    Scene& sceneAt(int width, int height) {
        presentTo(width, height);
        scene = std::make_unique<Scene>(host, size);
        scene->setPresentationFramebuffer(target);
        return *scene;
    }

    // The scene lets its OpenGL objects go while its context is still there.
    void TearDown() override {
        scene.reset();
        GlTest::TearDown();
    }

    std::unique_ptr<Scene> scene;
};

GLint boundBufferParameter(GLenum target, GLenum binding, GLenum name) {
    GLint buffer = 0;
    glGetIntegerv(binding, &buffer);
    EXPECT_NE(buffer, 0);
    GLint value = 0;
    glGetBufferParameteriv(target, name, &value);
    return value;
}

// Set-up leaves the sky's buffers bound: six vertices of 96 bytes and six 4-byte indices.
TEST_F(SceneGlTest, SkyBuffersHoldTheRectangle) {
    const Scene scene(host, size);
    EXPECT_EQ(boundBufferParameter(GL_ARRAY_BUFFER, GL_ARRAY_BUFFER_BINDING, GL_BUFFER_SIZE),
              6 * 96);
    EXPECT_EQ(boundBufferParameter(GL_ARRAY_BUFFER, GL_ARRAY_BUFFER_BINDING, GL_BUFFER_USAGE),
              GL_STATIC_DRAW);
    EXPECT_EQ(boundBufferParameter(GL_ELEMENT_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER_BINDING,
                                   GL_BUFFER_SIZE),
              6 * 4);
    EXPECT_EQ(boundBufferParameter(GL_ELEMENT_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER_BINDING,
                                   GL_BUFFER_USAGE),
              GL_STATIC_DRAW);
}

GLuint currentProgram() {
    GLint program = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    return static_cast<GLuint>(program);
}

// What each glDrawElements of a frame saw: its index count and type, the viewport, its program
// and the float uniforms set on that program so far.
struct Draw {
    GLsizei count;
    GLenum type;
    GLuint program;
    std::map<GLint, float> uniforms;
    GLint viewport[4];

    float uniform(const char* name) { return uniforms.at(glGetUniformLocation(program, name)); }
};
std::vector<Draw> draws;
std::map<GLuint, std::map<GLint, float>> uniformsSoFar;
PFNGLDRAWELEMENTSPROC realDrawElements = nullptr;
PFNGLUNIFORM1FPROC realUniform1f = nullptr;

void APIENTRY recordingDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    const GLuint program = currentProgram();
    Draw draw{count, type, program, uniformsSoFar[program], {}};
    glGetIntegerv(GL_VIEWPORT, draw.viewport);
    draws.push_back(draw);
    realDrawElements(mode, count, type, indices);
}

void APIENTRY recordingUniform1f(GLint location, GLfloat value) {
    uniformsSoFar[currentProgram()][location] = value;
    realUniform1f(location, value);
}

std::vector<GLuint> framebuffersBound;
int framebuffersMade = 0;
PFNGLBINDFRAMEBUFFERPROC realBindFramebuffer = nullptr;
PFNGLGENFRAMEBUFFERSPROC realGenFramebuffers = nullptr;

void APIENTRY recordingBindFramebuffer(GLenum target, GLuint framebuffer) {
    if (std::find(framebuffersBound.begin(), framebuffersBound.end(), framebuffer) ==
        framebuffersBound.end()) {
        framebuffersBound.push_back(framebuffer);
    }
    realBindFramebuffer(target, framebuffer);
}

void APIENTRY recordingGenFramebuffers(GLsizei count, GLuint* framebuffers) {
    framebuffersMade += count;
    realGenFramebuffers(count, framebuffers);
}

class RecordingSceneGlTest : public SceneGlTest {
  protected:
    void drawOneFrame(Scene& scene, float time) {
        draws.clear();
        framebuffersBound.clear();
        framebuffersMade = 0;
        SlotOverride drawElements(hl_glDrawElements, recordingDrawElements);
        SlotOverride uniform1f(hl_glUniform1f, recordingUniform1f);
        SlotOverride bindFramebuffer(hl_glBindFramebuffer, recordingBindFramebuffer);
        SlotOverride genFramebuffers(hl_glGenFramebuffers, recordingGenFramebuffers);
        realDrawElements = drawElements.original();
        realUniform1f = uniform1f.original();
        realBindFramebuffer = bindFramebuffer.original();
        realGenFramebuffers = genFramebuffers.original();
        scene.state().time = time;
        scene.drawFrame();
    }
};

// At full size the scene draws straight into the window: one draw, and no off-screen pass (no
// framebuffer but the window's bound, none made).
TEST_F(RecordingSceneGlTest, FullResolutionFrameIsOneDrawStraightIntoTheWindow) {
    Scene& scene = sceneAt(96, 54);
    drawOneFrame(scene, 1.0f);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].count, 6);
    EXPECT_EQ(draws[0].type, static_cast<GLenum>(GL_UNSIGNED_INT));
    EXPECT_EQ(draws[0].viewport[2], 96);
    EXPECT_EQ(draws[0].viewport[3], 54);
    EXPECT_EQ(framebuffersBound, std::vector<GLuint>{target});
    EXPECT_EQ(framebuffersMade, 0);
}

// The smaller picture is drawn first with its own viewport and size uniforms, then the stretch
// with the window's; both see the same time.
TEST_F(RecordingSceneGlTest, ReducedFrameDrawsTheSmallerPictureThenTheStretch) {
    Scene& scene = sceneAt(160, 90);
    scene.setResolution({96, 54, false});
    drawOneFrame(scene, 2.5f);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].viewport[2], 96);
    EXPECT_EQ(draws[0].viewport[3], 54);
    EXPECT_EQ(draws[0].uniform("viewportWidth"), 96.0f);
    EXPECT_EQ(draws[0].uniform("viewportHeight"), 54.0f);
    EXPECT_EQ(draws[1].viewport[2], 160);
    EXPECT_EQ(draws[1].viewport[3], 90);
    EXPECT_EQ(draws[1].uniform("viewportWidth"), 160.0f);
    EXPECT_EQ(draws[1].uniform("viewportHeight"), 90.0f);
    EXPECT_EQ(draws[0].uniform("iTime"), 2.5f);
    EXPECT_EQ(draws[1].uniform("iTime"), 2.5f);
}

// The off-screen target is made at the first reduced frame, as big as the window, and again
// only when the window's size changes: not when the reduced size does.
TEST_F(RecordingSceneGlTest, OffscreenTargetIsMadeOncePerWindowSize) {
    Scene& scene = sceneAt(160, 90);
    int made = 0;
    for (const double scale : {0.5, 0.45, 0.9, 0.2, 0.5}) {
        scene.setResolution(resolutionAt(scale, 160, 90));
        drawOneFrame(scene, 1.0f);
        made += framebuffersMade;
    }
    EXPECT_EQ(made, 1);
    size.set(90, 160);
    scene.setResolution(resolutionAt(0.5, 90, 160));
    drawOneFrame(scene, 1.0f);
    drawOneFrame(scene, 1.0f);
    EXPECT_EQ(framebuffersMade, 0) << "the second frame at the new size";
    scene.setResolution(resolutionAt(0.4, 90, 160));
    drawOneFrame(scene, 1.0f);
    EXPECT_EQ(framebuffersMade, 0);
}

// The sum over all bytes of how far two pictures of one size lie apart.
long difference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    long sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += std::abs(a[i] - b[i]);
    }
    return sum;
}

// The scene time starts again at kSceneRepeatSeconds, so the shader must draw the same picture
// there as at 0. The 32-bit time it gets is 1.1e-4 s late, and the flicker falls 6e-4 s short of
// a whole number of its own periods: the picture may differ from the one at 0 by what a
// millisecond changes, measured here around 0, but by no more than twice that. A speed in the
// shader that the period holds no whole number of times moves the picture hundreds of times more.
TEST_F(SceneGlTest, PictureAtTheRepeatIsThePictureAtZero) {
    Scene& scene = sceneAt(320, 180);
    const auto frameAt = [&](float time) {
        scene.state().time = time;
        scene.drawFrame();
        return allPixels();
    };
    const auto atZero = frameAt(0.0f);
    const long millisecondChange =
        std::max(difference(atZero, frameAt(0.001f)), difference(atZero, frameAt(-0.001f)));
    ASSERT_GT(millisecondChange, 0) << "the picture must move for the bound to mean anything";
    EXPECT_LE(difference(atZero, frameAt(static_cast<float>(kSceneRepeatSeconds))),
              2 * millisecondChange);
}

// The clock is reduced to the scene time before it becomes 32-bit: a year into the clock,
// frames 1/120 s apart still differ (as floats of the clock itself they would be one frame).
TEST_F(SceneGlTest, ClockReadingsAFrameApartDrawDifferentFramesAYearIn) {
    Scene& scene = sceneAt(160, 90);
    const auto frameAt = [&](double clock) {
        scene.setClock(clock);
        scene.drawFrame();
        return allPixels();
    };
    const double aYear = 365.0 * 86400.0;
    EXPECT_GT(difference(frameAt(aYear), frameAt(aYear + 1.0 / 120.0)), 0);
}

TEST_F(SceneGlTest, DrawsTheGourdBelowAnEmptySky) {
    Scene& scene = sceneAt(128, 72);
    scene.state().time = 0.0f;
    scene.drawFrame();
    EXPECT_EQ(pixelAt(64, 71), (std::vector<unsigned char>{0, 0, 0})) << "sky";
    const auto rind = pixelAt(64, 30);
    EXPECT_GT(rind[0], rind[1]) << "orange rind";
    EXPECT_GT(rind[1], rind[2]) << "orange rind";
    EXPECT_GT(rind[0], 60) << "lit";
}

// The first reduced frame has no earlier full-resolution frame behind it: its first pass must
// bind the grass and noise itself and draw the very picture a later frame draws.
class FirstReducedFrameGlTest : public SceneGlTest, public ::testing::WithParamInterface<double> {};

TEST_P(FirstReducedFrameGlTest, EqualsTheSameFrameAfterFullResolutionFrames) {
    const Resolution reduced = resolutionAt(GetParam(), 192, 108);
    const float time = 2.5f;
    Scene& first = sceneAt(192, 108);
    first.setResolution(reduced);
    first.state().time = time;
    first.drawFrame();
    const auto firstFrame = allPixels();

    Scene& later = sceneAt(192, 108);
    for (int frame = 1; frame <= 11; ++frame) {
        later.state().time = 0.1f * static_cast<float>(frame);
        later.drawFrame();
    }
    later.setResolution(reduced);
    later.state().time = time;
    later.drawFrame();
    EXPECT_EQ(firstFrame, allPixels());
}

INSTANTIATE_TEST_SUITE_P(Scales, FirstReducedFrameGlTest, ::testing::Values(0.2, 0.5, 0.9));

// The reduced frame at scale F is the scene drawn directly at W'xH', stretched: computed here on
// the processor from that picture with the stretch's filter (bilinear between texel centres,
// clamped to the drawn picture), each channel within 2/255 of what the scene shows.
std::vector<unsigned char> stretchedOnTheProcessor(const std::vector<unsigned char>& small,
                                                   Resolution drawn, int width, int height) {
    const auto texel = [&](int x, int y, int channel) {
        return small[(static_cast<size_t>(y) * drawn.width + x) * 4 + channel];
    };
    // The coordinate of an output pixel's centre on one axis of the drawn picture: the lower
    // texel, and the weight of the next.
    const auto axis = [](int pixel, int shown, int drawnPixels) {
        double at = (pixel + 0.5) * drawnPixels / shown;
        at = std::clamp(at, 0.5, drawnPixels - 0.5) - 0.5;
        const int lower = std::min(static_cast<int>(at), drawnPixels - 1);
        return std::pair(lower, at - lower);
    };
    std::vector<unsigned char> big(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        const auto [y0, fy] = axis(y, height, drawn.height);
        const int y1 = std::min(y0 + 1, drawn.height - 1);
        for (int x = 0; x < width; ++x) {
            const auto [x0, fx] = axis(x, width, drawn.width);
            const int x1 = std::min(x0 + 1, drawn.width - 1);
            for (int c = 0; c < 4; ++c) {
                const double bottom = texel(x0, y0, c) * (1 - fx) + texel(x1, y0, c) * fx;
                const double top = texel(x0, y1, c) * (1 - fx) + texel(x1, y1, c) * fx;
                big[(static_cast<size_t>(y) * width + x) * 4 + c] =
                    static_cast<unsigned char>(std::lround(bottom * (1 - fy) + top * fy));
            }
        }
    }
    return big;
}

TEST_F(SceneGlTest, ReducedFrameIsTheSmallerPictureStretched) {
    struct Case {
        int width, height;
        double scale;
        float time;
    };
    const Case cases[] = {{160, 90, 0.5, 1.0f},
                          {160, 90, 0.37, 6.5f},
                          {90, 160, 0.6, 3.0f},
                          {128, 128, 0.3, 9.0f},
                          {200, 100, 0.9, 0.0f}};
    for (const auto& [width, height, scale, time] : cases) {
        const Resolution drawn = resolutionAt(scale, width, height);
        ASSERT_FALSE(drawn.full);
        Scene& direct = sceneAt(drawn.width, drawn.height);
        direct.state().time = time;
        direct.drawFrame();
        const auto expected = stretchedOnTheProcessor(allPixels(), drawn, width, height);

        Scene& reduced = sceneAt(width, height);
        reduced.setResolution(drawn);
        reduced.state().time = time;
        reduced.drawFrame();
        const auto actual = allPixels();
        int largest = 0;
        for (size_t i = 0; i < actual.size(); ++i) {
            largest = std::max(largest, std::abs(actual[i] - expected[i]));
        }
        EXPECT_LE(largest, 2) << width << "x" << height << " at " << scale;
    }
}

// One scene's picture in the context that is current: its own target, size, time and
// resolution.
struct SceneInContext {
    SceneInContext(const SceneHost& host, int width, int height, double scale)
        : target(createColourTarget(width, height)) {
        size.set(width, height);
        scene = std::make_unique<Scene>(host, size);
        scene->setPresentationFramebuffer(target);
        scene->setResolution(resolutionAt(scale, width, height));
    }

    std::vector<unsigned char> draw(float time) {
        scene->state().time = time;
        scene->drawFrame();
        return framebufferPixels(target, size);
    }

    GLuint target;
    DrawingSize size;
    std::unique_ptr<Scene> scene;
};

// Two windows of one process, each with its own context and scene, drawn in turns at their own
// sizes, times and resolutions: each picture is the one its scene draws alone.
TEST_F(SceneGlTest, TwoScenesInTwoContextsDrawAsEachDoesAlone) {
    const double full = 1.0;
    const double reduced = 0.5;
    SceneInContext landscape(host, 160, 90, reduced);
    GLFWwindow* secondWindow = openHiddenContext();
    ASSERT_NE(secondWindow, nullptr);
    SceneInContext portrait(host, 90, 160, full);

    std::vector<std::vector<unsigned char>> together;
    for (const float time : {1.25f, 4.5f}) {
        glfwMakeContextCurrent(window);
        together.push_back(landscape.draw(time));
        glfwMakeContextCurrent(secondWindow);
        together.push_back(portrait.draw(time + 3.0f));
    }

    GLFWwindow* aloneWindow = openHiddenContext();
    ASSERT_NE(aloneWindow, nullptr);
    SceneInContext landscapeAlone(host, 160, 90, reduced);
    EXPECT_EQ(together[0], landscapeAlone.draw(1.25f));
    EXPECT_EQ(together[2], landscapeAlone.draw(4.5f));
    SceneInContext portraitAlone(host, 90, 160, full);
    EXPECT_EQ(together[1], portraitAlone.draw(4.25f));
    EXPECT_EQ(together[3], portraitAlone.draw(7.5f));
}

} // namespace
