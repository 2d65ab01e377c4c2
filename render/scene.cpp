#include "render/scene.h"

#include "math/mat4.h"
#include "render/scene_time.h"

namespace {

constexpr const char* kProgramName = "BackgroundProgram";
// The same fragment source with the scene compiled out: the stretch of the reduced path then
// costs a texture copy, where the whole program would run the scene code, masked, for every
// pixel it copies.
constexpr const char* kStretchProgramName = "StretchProgram";
constexpr const char* kStretchPassDefine = "#define STRETCH_PASS\n";
constexpr int kVertexShaderResource = 137;
constexpr int kFragmentShaderResource = 136;
constexpr int kRectangleObjResource = 141;
constexpr int kRectangleMtlResource = 140;
constexpr int kGrassBitmap = 227;
constexpr int kNoiseBitmap = 228;
constexpr int kOffscreenSize = 1024;
constexpr int kFramesBeforeChoosing = 10;

// Texture units the fragment shader samples.
constexpr int kScreenTextureUnit = 0;
constexpr int kGrassTextureUnit = 1;
constexpr int kNoiseTextureUnit = 2;

void bindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void clearFramebuffer(GLuint framebuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

} // namespace

Resolution chooseResolution(float averageMs) {
    if (averageMs > 100.0f) {
        return {RenderMode::Reduced, 256};
    }
    if (averageMs > 50.0f) {
        return {RenderMode::Reduced, 512};
    }
    if (averageMs > 25.0f) {
        return {RenderMode::Reduced, 1024};
    }
    return {RenderMode::FullResolution, kOffscreenSize};
}

Scene::Scene(const SceneHost& host, const DrawingSize& size)
    : Scene(host, size, readShaderResources(kVertexShaderResource, kFragmentShaderResource)) {}

// The textures are made before the program and the program before the mesh, so a broken
// shader ends the start-up before the mesh is read.
Scene::Scene(const SceneHost& host, const DrawingSize& size, const ShaderTexts& shaders)
    : size_(size), frameTimer_([&host] { return host.clockSeconds(); }), registry_(host),
      camera_(0.0f, 0.0f, 100.0f), grass_(kGrassBitmap, 1024),
      noise_(kNoiseBitmap, 32), resolution_{RenderMode::FullResolution, kOffscreenSize} {
    camera_.pitch(1.0f);
    camera_.computeView(0);
    registry_.add(kProgramName, shaders);
    sky_ =
        std::make_unique<GLFWDrawableSky>(state_, camera_, registry_, kProgramName,
                                          kRectangleObjResource, kRectangleMtlResource, 1.0f, host);
    sky_->init();
    createOffscreenTarget();
    uniforms_ = lookUpUniforms(kProgramName);
    registry_.add(kStretchProgramName, {shaders.vertex, shaders.fragment, kStretchPassDefine});
    stretchUniforms_ = lookUpUniforms(chooseStretchProgram());
}

Scene::~Scene() {
    glDeleteFramebuffers(1, &offscreenFramebuffer_);
    glDeleteTextures(1, &screenTexture_);
}

void Scene::createOffscreenTarget() {
    glGenFramebuffers(1, &offscreenFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, offscreenFramebuffer_);
    glGenTextures(1, &screenTexture_);
    glBindTexture(GL_TEXTURE_2D, screenTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, kOffscreenSize, kOffscreenSize, 0, GL_RGB,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, screenTexture_, 0);
    const GLenum drawBuffer = GL_COLOR_ATTACHMENT0;
    glDrawBuffers(1, &drawBuffer);
    // Without a complete off-screen target the reduced path could only show garbage: the scene
    // then stays at full resolution, however slow its frames are.
    offscreenComplete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

Scene::UniformLocations Scene::lookUpUniforms(const char* programName) {
    GLFWProgram* program = registry_.get(programName);
    return {programName,
            program->uniformLocation("grassTexture"),
            program->uniformLocation("depthTexture"),
            program->uniformLocation("screenTexture"),
            program->uniformLocation("screenTextureSize"),
            program->uniformLocation("renderMode")};
}

// The sky's vertex buffers carry the attribute locations of its own program; the stretch
// program may only share them if it has the same ones. Otherwise the whole program stretches.
const char* Scene::chooseStretchProgram() {
    GLFWProgram* sky = registry_.get(kProgramName);
    GLFWProgram* stretch = registry_.get(kStretchProgramName);
    for (const char* attribute : {"position", "position_tex", "position_normal"}) {
        if (stretch->attributeLocation(attribute) != sky->attributeLocation(attribute)) {
            return kProgramName;
        }
    }
    return kStretchProgramName;
}

void Scene::setFrameUniforms(const UniformLocations& uniforms) {
    registry_.use(uniforms.programName);
    glUniform1f(uniforms.screenTextureSize, static_cast<float>(resolution_.squareSize));
    glUniform1i(uniforms.screenTexture, kScreenTextureUnit);
    glUniform1i(uniforms.grassTexture, kGrassTextureUnit);
    glUniform1i(uniforms.depthTexture, kNoiseTextureUnit);
}

void Scene::drawSky(const UniformLocations& uniforms, int width, int height, RenderMode mode) {
    state_.width = static_cast<float>(width);
    state_.height = static_cast<float>(height);
    glViewport(0, 0, width, height);
    registry_.use(uniforms.programName);
    glUniform1i(uniforms.renderMode, static_cast<int>(mode));
    sky_->drawWith(uniforms.programName);
}

// Each pass binds every texture its program samples, so that a pass never depends on what an
// earlier frame left bound: the first reduced frame is the same picture as any later one.
void Scene::drawFullResolution(const DrawingSize& size) {
    clearFramebuffer(presentationFramebuffer_);
    bindTexture(kGrassTextureUnit, grass_.id());
    bindTexture(kNoiseTextureUnit, noise_.id());
    drawSky(uniforms_, size.screenWidth, size.screenHeight, RenderMode::FullResolution);
}

// The scene is computed in the lower-left square of the off-screen texture with a square
// viewport; the stretch then spreads that square over the window.
void Scene::drawSquare() {
    const int square = resolution_.squareSize;
    clearFramebuffer(offscreenFramebuffer_);
    bindTexture(kGrassTextureUnit, grass_.id());
    bindTexture(kNoiseTextureUnit, noise_.id());
    drawSky(uniforms_, square, square, RenderMode::FullResolution);
}

// The whole program may stand in for the stretch program, and its source names all three
// textures: all three are bound.
void Scene::drawStretch(const DrawingSize& size) {
    clearFramebuffer(presentationFramebuffer_);
    bindTexture(kScreenTextureUnit, screenTexture_);
    bindTexture(kGrassTextureUnit, grass_.id());
    bindTexture(kNoiseTextureUnit, noise_.id());
    setFrameUniforms(stretchUniforms_);
    drawSky(stretchUniforms_, size.screenWidth, size.screenHeight, RenderMode::Reduced);
}

void Scene::chooseResolutionOnce() {
    if (decided_ || frameTimer_.count() < kFramesBeforeChoosing) {
        return;
    }
    if (offscreenComplete_) {
        resolution_ = chooseResolution(frameTimer_.averageMs());
    }
    decided_ = true;
}

void Scene::drawFrame() {
    const DrawingSize size = size_;
    frameTimer_.tick();
    camera_.setProjection(perspective(50.0f, size.screenAspect, 0.1f, 1000.0f));
    state_.width = static_cast<float>(size.screenWidth);
    state_.height = static_cast<float>(size.screenHeight);
    camera_.setCurrentView(0);
    sky_->setModelMatrix(translation(0.0f, 0.0f, -100.0f));
    setFrameUniforms(uniforms_);
    if (resolution_.mode == RenderMode::FullResolution) {
        drawFullResolution(size);
    } else {
        drawSquare();
        drawStretch(size);
    }
    chooseResolutionOnce();
}

void Scene::setClock(double clockSeconds) {
    state_.time = sceneTime(clockSeconds);
}

void Scene::drawStretchPass() {
    drawStretch(size_);
}

void Scene::restartResolutionMeasurement() {
    if (!decided_) {
        frameTimer_.restart();
    }
}

void Scene::leaveOutOfFramePeriod(double seconds) {
    frameTimer_.leaveOut(seconds);
}

void Scene::forceResolution(Resolution resolution) {
    resolution_ = resolution;
    decided_ = true;
}
