#pragma once

#include <memory>
#include <optional>

#include "render/camera.h"
#include "render/drawable.h"
#include "render/drawing_size.h"
#include "render/gl.h"
#include "render/gpu_timer.h"
#include "render/program.h"
#include "render/resolution.h"
#include "render/scene_host.h"
#include "render/scene_state.h"
#include "render/texture.h"

// Everything that draws the picture for one window, in the OpenGL context that is current when
// it is made and whenever it draws. Scenes share no state: each window of a process has its own.
// Below full size the picture is computed off screen exactly as a window of that size would show
// it, then stretched over the window with bilinear filtering.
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

    // Draws one frame at the time held in the scene state, at the resolution set last (the
    // window's full size until one is set).
    void drawFrame();

    // Sets the scene time to the one shown at this reading of the saver's clock (see sceneTime).
    void setClock(double clockSeconds);

    // Only the stretch of a reduced frame, from the picture the last frame left off screen
    // (benchmarks time it on its own).
    void drawStretchPass();

    // The record that the frame clock writes the time into.
    SceneState& state() { return state_; }

    // The size the next frames are computed at. One smaller than the window is stretched over
    // it; none is ever larger (a window that shrank since cuts it to its own size).
    void setResolution(Resolution resolution) { resolution_ = resolution; }
    // The size the last frame was drawn at: the one set, unless the window shrank below it or no
    // off-screen target could be made (then full).
    Resolution drawnResolution() const { return lastDrawn_; }

    // The graphics processor's time for an earlier frame, once its timer query has answered.
    std::optional<double> gpuSeconds() { return gpuTimer_.lastAnswer(); }
    // Whether the context's renderer draws on the processor (see isSoftwareRenderer).
    bool softwareRenderer() const { return softwareRenderer_; }

    // Where finished frames go: the window (framebuffer 0) unless a snapshot names another target.
    void setPresentationFramebuffer(GLuint framebuffer) { presentationFramebuffer_ = framebuffer; }

  private:
    struct UniformLocations {
        const char* programName;
        GLint grassTexture;
        GLint depthTexture;
        GLint screenTexture;
        GLint drawnSize;
        GLint targetSize;
        GLint renderMode;
    };
    // The picture below full size: a texture as big as the window, allocated again only when the
    // window's size changes, of which each frame uses the lower-left corner of its drawn size.
    struct OffscreenTarget {
        GLuint framebuffer = 0;
        GLuint texture = 0;
        int width = 0;
        int height = 0;
        bool complete = false;
    };

    bool prepareOffscreenTarget(const DrawingSize& size);
    void freeOffscreenTarget();
    UniformLocations lookUpUniforms(const char* programName);
    const char* chooseStretchProgram();
    void setFrameUniforms(const UniformLocations& uniforms, Resolution drawn);
    void drawSky(const UniformLocations& uniforms, int width, int height, int mode);
    void drawFullResolution(const DrawingSize& size);
    void drawReduced(Resolution drawn);
    void drawStretch(const DrawingSize& size, Resolution drawn);
    Resolution drawnSize(const DrawingSize& size) const;

    const DrawingSize& size_;
    ProgramRegistry registry_;
    SceneState state_;
    GLFWCamera camera_;
    GLFWTexture grass_;
    GLFWTexture noise_;
    std::unique_ptr<GLFWDrawableSky> sky_;
    OffscreenTarget offscreen_;
    UniformLocations uniforms_{};
    UniformLocations stretchUniforms_{};
    Resolution resolution_{0, 0, true};
    Resolution lastDrawn_{0, 0, true};
    GpuTimer gpuTimer_;
    bool softwareRenderer_ = false;
    GLuint presentationFramebuffer_ = 0;
};
