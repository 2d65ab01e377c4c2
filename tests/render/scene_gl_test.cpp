#include "gl_call_counter.h"
#include "gl_test_context.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

#include "app/hidden_context/hidden_context.h"
#include "render/colour_target.h"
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

class RecordingSceneGlTest : public SceneGlTest {
  protected:
    void drawOneFrame(Scene& scene, float time) {
        draws.clear();
        SlotOverride drawElements(hl_glDrawElements, recordingDrawElements);
        SlotOverride uniform1f(hl_glUniform1f, recordingUniform1f);
        realDrawElements = drawElements.original();
        realUniform1f = uniform1f.original();
        scene.state().time = time;
        scene.drawFrame();
    }
};

TEST_F(RecordingSceneGlTest, FullResolutionFrameIsOneIndexedDraw) {
    Scene& scene = sceneAt(96, 54);
    scene.forceResolution({RenderMode::FullResolution, 1024});
    drawOneFrame(scene, 1.0f);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].count, 6);
    EXPECT_EQ(draws[0].type, static_cast<GLenum>(GL_UNSIGNED_INT));
    EXPECT_EQ(draws[0].viewport[2], 96);
    EXPECT_EQ(draws[0].viewport[3], 54);
}

// The square is drawn first with its own viewport and size uniforms, then the stretch with the
// window's; both see the same time.
TEST_F(RecordingSceneGlTest, ReducedFrameDrawsTheSquareThenTheStretch) {
    Scene& scene = sceneAt(160, 90);
    scene.forceResolution({RenderMode::Reduced, 256});
    drawOneFrame(scene, 2.5f);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].viewport[2], 256);
    EXPECT_EQ(draws[0].uniform("viewportWidth"), 256.0f);
    EXPECT_EQ(draws[0].uniform("viewportHeight"), 256.0f);
    EXPECT_EQ(draws[0].uniform("screenTextureSize"), 256.0f);
    EXPECT_EQ(draws[1].viewport[2], 160);
    EXPECT_EQ(draws[1].uniform("viewportWidth"), 160.0f);
    EXPECT_EQ(draws[1].uniform("viewportHeight"), 90.0f);
    EXPECT_EQ(draws[1].uniform("screenTextureSize"), 256.0f);
    EXPECT_EQ(draws[0].uniform("iTime"), 2.5f);
    EXPECT_EQ(draws[1].uniform("iTime"), 2.5f);
}

// Each frame's clock reading is 60 ms after the last: the choice falls at the end of the
// eleventh frame, on the 512 square, and frames before it are full resolution.
TEST_F(SceneGlTest, ResolutionIsChosenAtTheEndOfTheEleventhFrame) {
    Scene& scene = sceneAt(32, 18);
    for (int frame = 1; frame <= 11; ++frame) {
        host.seconds = 0.060f * static_cast<float>(frame);
        scene.drawFrame();
        const RenderMode expected = frame < 11 ? RenderMode::FullResolution : RenderMode::Reduced;
        ASSERT_EQ(scene.resolution().mode, expected) << "after frame " << frame;
    }
    EXPECT_EQ(scene.resolution().squareSize, 512);
}

// The frame timer measures on the saver's clock, not on the scene time that starts again at the
// period: a run whose first frames fall across that seam, or a year into the clock, chooses as
// one at the start does.
TEST_F(SceneGlTest, ResolutionIsChosenFromTruePeriodsAtAnyClock) {
    for (const double start :
         {kSceneRepeatSeconds - 0.3, 3.0 * kSceneRepeatSeconds - 0.1, 365.0 * 86400.0}) {
        Scene& scene = sceneAt(32, 18);
        for (int frame = 1; frame <= 11; ++frame) {
            host.seconds = start + 0.060 * frame;
            scene.drawFrame();
        }
        EXPECT_EQ(scene.resolution().mode, RenderMode::Reduced) << start;
        EXPECT_EQ(scene.resolution().squareSize, 512) << start;
    }
}

// Frames 120 ms apart of which the delay's wait makes up some: what is left decides, as if the
// window drew as fast as its display shows. Nothing left out keeps the slow frames' 256 square.
TEST_F(SceneGlTest, ResolutionIsChosenWithoutTheDelaysWait) {
    struct Case {
        double leftOutSeconds;
        Resolution expected;
    };
    const Case cases[] = {{0.0, {RenderMode::Reduced, 256}},
                          {0.12 - 1.0 / 60, {RenderMode::FullResolution, 1024}},
                          {0.06, {RenderMode::Reduced, 512}}};
    for (const auto& [leftOut, expected] : cases) {
        Scene& scene = sceneAt(32, 18);
        for (int frame = 1; frame <= 11; ++frame) {
            host.seconds = 0.12 * frame;
            scene.leaveOutOfFramePeriod(leftOut);
            scene.drawFrame();
        }
        ASSERT_TRUE(scene.resolutionChosen()) << leftOut;
        EXPECT_EQ(scene.resolution().mode, expected.mode) << leftOut;
        EXPECT_EQ(scene.resolution().squareSize, expected.squareSize) << leftOut;
    }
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
    scene.forceResolution({RenderMode::FullResolution, 1024});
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
    scene.forceResolution({RenderMode::FullResolution, 1024});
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
    scene.forceResolution({RenderMode::FullResolution, 1024});
    scene.state().time = 0.0f;
    scene.drawFrame();
    EXPECT_EQ(pixelAt(64, 71), (std::vector<unsigned char>{0, 0, 0})) << "sky";
    const auto rind = pixelAt(64, 30);
    EXPECT_GT(rind[0], rind[1]) << "orange rind";
    EXPECT_GT(rind[1], rind[2]) << "orange rind";
    EXPECT_GT(rind[0], 60) << "lit";
}

// The first frame of a reduced run has no earlier full-resolution frame behind it: its square
// pass must bind the grass and noise itself and draw the very picture a later frame draws.
class FirstReducedFrameGlTest : public SceneGlTest, public ::testing::WithParamInterface<int> {};

TEST_P(FirstReducedFrameGlTest, EqualsTheSameFrameAfterElevenFullResolutionFrames) {
    const Resolution reduced{RenderMode::Reduced, GetParam()};
    const float time = 2.5f;
    Scene& first = sceneAt(192, 108);
    first.forceResolution(reduced);
    first.state().time = time;
    first.drawFrame();
    const auto firstFrame = allPixels();

    Scene& later = sceneAt(192, 108);
    for (int frame = 1; frame <= 11; ++frame) {
        later.state().time = 0.1f * static_cast<float>(frame);
        later.drawFrame();
    }
    ASSERT_EQ(later.resolution().mode, RenderMode::FullResolution) << "an instant clock";
    later.forceResolution(reduced);
    later.state().time = time;
    later.drawFrame();
    EXPECT_EQ(firstFrame, allPixels());
}

INSTANTIATE_TEST_SUITE_P(Squares, FirstReducedFrameGlTest, ::testing::Values(256, 512, 1024));

// One scene's picture in the context that is current: its own target, size, time and
// resolution.
struct SceneInContext {
    SceneInContext(const SceneHost& host, int width, int height, Resolution resolution)
        : target(createColourTarget(width, height)) {
        size.set(width, height);
        scene = std::make_unique<Scene>(host, size);
        scene->setPresentationFramebuffer(target);
        scene->forceResolution(resolution);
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
    const Resolution full{RenderMode::FullResolution, 1024};
    const Resolution reduced{RenderMode::Reduced, 256};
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
