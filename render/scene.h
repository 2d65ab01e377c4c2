#pragma once

#include <memory>

#include "render/camera.h"
#include "render/drawable.h"
#include "render/drawing_size.h"
#include "render/frame_timer.h"
#include "render/gl.h"
#include "render/program.h"
#include "render/scene_host.h"
#include "render/scene_state.h"
#include "render/texture.h"

enum class RenderMode : int {
    FullResolution = 0, // the scene straight into the window
    Reduced = 1,        // the scene into a square off screen, then stretched over the window
};

// The resolution choice, made once from the first ten frame periods.
struct Resolution {
    RenderMode mode;
    int squareSize; // edge of the off-screen square: 256, 512 or 1024
};

// The choice for a mean frame period of `averageMs`: the slower the frames, the smaller the square.
Resolution chooseResolution(float averageMs);

// Everything that draws the picture for one window, in the OpenGL context that is current when
// it is made and whenever it draws. Scenes share no state: each window of a process has its own,
// with its own resolution choice made from its own first frames.
class Scene {
  public:
    // Builds the scene from the executable's own shaders. `size` is the drawing size of the
    // window it draws for, read at the start of every frame. A shader that does not compile or a
    // mesh that does not load ends the start-up through the host.
    Scene(const SceneHost& host, const DrawingSize& size);
    // The same with other shader texts (benchmarks and tests compare the shipped shader with
    // the shader as first written).
    Scene(const SceneHost& host, const DrawingSize& size, const ShaderTexts& shaders);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Draws one frame at the time held in the scene state, at the window's drawing size.
    void drawFrame();

    // Sets the scene time to the one shown at this reading of the saver's clock (see sceneTime).
    void setClock(double clockSeconds);

    // Only the stretch of the reduced path, from the square the last frame left off screen
    // (benchmarks time it on its own).
    void drawStretchPass();

    // The record that the frame clock writes the time into.
    SceneState& state() { return state_; }

    // Measures the first frame periods again from the next frame, unless the resolution is
    // already chosen: time in which no frame could be drawn (a blanked display) is no period.
    void restartResolutionMeasurement();

    // Takes time out of the frame period now being measured: the window waited that long only
    // because the user asked for fewer frames than the display shows, which asks for no smaller
    // picture.
    void leaveOutOfFramePeriod(double seconds);

    // Fixes the resolution instead of measuring it (snapshots and tests).
    void forceResolution(Resolution resolution);
    Resolution resolution() const { return resolution_; }
    // Whether the resolution is chosen (or forced): it then stays as it is.
    bool resolutionChosen() const { return decided_; }

    // Where finished frames go: the window (framebuffer 0) unless a snapshot names another target.
    void setPresentationFramebuffer(GLuint framebuffer) { presentationFramebuffer_ = framebuffer; }

  private:
    struct UniformLocations {
        const char* programName;
        GLint grassTexture;
        GLint depthTexture;
        GLint screenTexture;
        GLint screenTextureSize;
        GLint renderMode;
    };

    void createOffscreenTarget();
    UniformLocations lookUpUniforms(const char* programName);
    const char* chooseStretchProgram();
    void setFrameUniforms(const UniformLocations& uniforms);
    void drawSky(const UniformLocations& uniforms, int width, int height, RenderMode mode);
    void drawFullResolution(const DrawingSize& size);
    void drawSquare();
    void drawStretch(const DrawingSize& size);
    void chooseResolutionOnce();

    const DrawingSize& size_;
    FrameTimer frameTimer_;
    ProgramRegistry registry_;
    SceneState state_;
    GLFWCamera camera_;
    GLFWTexture grass_;
    GLFWTexture noise_;
    std::unique_ptr<GLFWDrawableSky> sky_;
    GLuint offscreenFramebuffer_ = 0;
    GLuint screenTexture_ = 0;
    bool offscreenComplete_ = false;
    UniformLocations uniforms_{};
    UniformLocations stretchUniforms_{};
    Resolution resolution_;
    bool decided_ = false;
    GLuint presentationFramebuffer_ = 0;
};
