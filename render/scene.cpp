#include "render/scene.h"

#include <algorithm>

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
// The fragment shader's two modes: compute the scene, or stretch a reduced picture of it.
constexpr int kComputeScene = 0;
constexpr int kStretch = 1;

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

Scene::Scene(const SceneHost& host, const DrawingSize& size)
    : Scene(host, size, readShaderResources(kVertexShaderResource, kFragmentShaderResource)) {}

// The textures are made before the program and the program before the mesh, so a broken
// shader ends the start-up before the mesh is read.
Scene::Scene(const SceneHost& host, const DrawingSize& size, const ShaderTexts& shaders)
    : size_(size), registry_(host), camera_(0.0f, 0.0f, 100.0f), grass_(kGrassBitmap, 1024),
      noise_(kNoiseBitmap, 32) {
    camera_.pitch(1.0f);
    camera_.computeView(0);
    registry_.add(kProgramName, shaders);
    sky_ =
        std::make_unique<GLFWDrawableSky>(state_, camera_, registry_, kProgramName,
                                          kRectangleObjResource, kRectangleMtlResource, 1.0f, host);
    sky_->init();
    uniforms_ = lookUpUniforms(kProgramName);
    registry_.add(kStretchProgramName, {shaders.vertex, shaders.fragment, kStretchPassDefine});
    stretchUniforms_ = lookUpUniforms(chooseStretchProgram());
    const GLubyte* renderer = glGetString(GL_RENDERER);
    softwareRenderer_ = renderer && isSoftwareRenderer(reinterpret_cast<const char*>(renderer));
}

Scene::~Scene() {
    freeOffscreenTarget();
}

// Allocated at the first reduced frame, as big as the window, and again only when the window's
// size has changed: the reduced size may change every second without a new allocation.
bool Scene::prepareOffscreenTarget(const DrawingSize& size) {
    if (offscreen_.framebuffer && offscreen_.width == size.screenWidth &&
        offscreen_.height == size.screenHeight) {
        return offscreen_.complete;
    }
    freeOffscreenTarget();
    offscreen_.width = size.screenWidth;
    offscreen_.height = size.screenHeight;
    glGenFramebuffers(1, &offscreen_.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen_.framebuffer);
    glGenTextures(1, &offscreen_.texture);
    glActiveTexture(GL_TEXTURE0 + kScreenTextureUnit);
    glBindTexture(GL_TEXTURE_2D, offscreen_.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, offscreen_.width, offscreen_.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, offscreen_.texture, 0);
    const GLenum drawBuffer = GL_COLOR_ATTACHMENT0;
    glDrawBuffers(1, &drawBuffer);
    // Without a complete off-screen target a reduced frame could only show garbage: the scene
    // then draws at full size, however slow its frames are.
    offscreen_.complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    return offscreen_.complete;
}

void Scene::freeOffscreenTarget() {
    if (offscreen_.framebuffer) {
        glDeleteFramebuffers(1, &offscreen_.framebuffer);
        glDeleteTextures(1, &offscreen_.texture);
    }
    offscreen_ = {};
}

Scene::UniformLocations Scene::lookUpUniforms(const char* programName) {
    GLFWProgram* program = registry_.get(programName);
    return {programName,
            program->uniformLocation("grassTexture"),
            program->uniformLocation("depthTexture"),
            program->uniformLocation("screenTexture"),
            program->uniformLocation("drawnSize"),
            program->uniformLocation("targetSize"),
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

void Scene::setFrameUniforms(const UniformLocations& uniforms, Resolution drawn) {
    registry_.use(uniforms.programName);
    glUniform2f(uniforms.drawnSize, static_cast<float>(drawn.width),
                static_cast<float>(drawn.height));
    glUniform2f(uniforms.targetSize, static_cast<float>(offscreen_.width),
                static_cast<float>(offscreen_.height));
    glUniform1i(uniforms.screenTexture, kScreenTextureUnit);
    glUniform1i(uniforms.grassTexture, kGrassTextureUnit);
    glUniform1i(uniforms.depthTexture, kNoiseTextureUnit);
}

void Scene::drawSky(const UniformLocations& uniforms, int width, int height, int mode) {
    state_.width = static_cast<float>(width);
    state_.height = static_cast<float>(height);
    glViewport(0, 0, width, height);
    registry_.use(uniforms.programName);
    glUniform1i(uniforms.renderMode, mode);
    sky_->drawWith(uniforms.programName);
}

// Each pass binds every texture its program samples, so that a pass never depends on what an
// earlier frame left bound: the first reduced frame is the same picture as any later one.
void Scene::drawFullResolution(const DrawingSize& size) {
    clearFramebuffer(presentationFramebuffer_);
    bindTexture(kGrassTextureUnit, grass_.id());
    bindTexture(kNoiseTextureUnit, noise_.id());
    drawSky(uniforms_, size.screenWidth, size.screenHeight, kComputeScene);
}

// The scene is computed in the lower-left corner of the off-screen texture exactly as a window
// of the drawn size computes it; the stretch then spreads that corner over the window. Neither
// pass clears first: each writes every pixel it covers, and on a software renderer a clear of
// a whole window costs as much as a good part of the frame.
void Scene::drawReduced(Resolution drawn) {
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen_.framebuffer);
    bindTexture(kGrassTextureUnit, grass_.id());
    bindTexture(kNoiseTextureUnit, noise_.id());
    drawSky(uniforms_, drawn.width, drawn.height, kComputeScene);
}

// The whole program may stand in for the stretch program, and its source names all three
// textures: all three are bound.
void Scene::drawStretch(const DrawingSize& size, Resolution drawn) {
    glBindFramebuffer(GL_FRAMEBUFFER, presentationFramebuffer_);
    bindTexture(kScreenTextureUnit, offscreen_.texture);
    bindTexture(kGrassTextureUnit, grass_.id());
    bindTexture(kNoiseTextureUnit, noise_.id());
    setFrameUniforms(stretchUniforms_, drawn);
    drawSky(stretchUniforms_, size.screenWidth, size.screenHeight, kStretch);
}

// Never larger than the window, whatever was set before it shrank.
Resolution Scene::drawnSize(const DrawingSize& size) const {
    const int width = std::min(resolution_.width, size.screenWidth);
    const int height = std::min(resolution_.height, size.screenHeight);
    if (resolution_.full || width <= 0 || height <= 0 ||
        (width == size.screenWidth && height == size.screenHeight)) {
        return {size.screenWidth, size.screenHeight, true};
    }
    return {width, height, false};
}

void Scene::drawFrame() {
    const DrawingSize size = size_;
    camera_.setProjection(perspective(50.0f, size.screenAspect, 0.1f, 1000.0f));
    state_.width = static_cast<float>(size.screenWidth);
    state_.height = static_cast<float>(size.screenHeight);
    camera_.setCurrentView(0);
    sky_->setModelMatrix(translation(0.0f, 0.0f, -100.0f));
    Resolution drawn = drawnSize(size);
    if (!drawn.full && !prepareOffscreenTarget(size)) {
        drawn = {size.screenWidth, size.screenHeight, true};
    }
    setFrameUniforms(uniforms_, drawn);
    gpuTimer_.begin();
    if (drawn.full) {
        drawFullResolution(size);
    } else {
        drawReduced(drawn);
        drawStretch(size, drawn);
    }
    gpuTimer_.end();
    lastDrawn_ = drawn;
}

void Scene::setClock(double clockSeconds) {
    state_.time = sceneTime(clockSeconds);
}

void Scene::drawStretchPass() {
    drawStretch(size_, lastDrawn_);
}
