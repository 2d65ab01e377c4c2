#include "app/scene_window.h"

#include "render/fps_text.h"
#include "render/gl.h"

void setFixedGlState() {
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_MULTISAMPLE);
    glDisable(GL_LINE_SMOOTH);
    glDisable(GL_POLYGON_SMOOTH);
}

SceneWindows::SceneWindows(const SceneHost& sceneHost, const DrawingOptions& drawing)
    : sceneHost_(sceneHost), drawing_(drawing) {}

void SceneWindows::setUpScene(SceneWindow& window) {
    makeCurrent(window);
    window.scene = std::make_unique<Scene>(sceneHost_, window.size);
    if (drawing_.showFrameRate) {
        window.overlay = std::make_unique<TextOverlay>(sceneHost_);
    }
}

void SceneWindows::tearDownScene(SceneWindow& window) {
    makeCurrent(window);
    window.overlay.reset();
    window.scene.reset();
}

// Every paced window is a scene window of the window system's own kind.
double SceneWindows::refreshPeriod(const PacedWindow& window) const {
    return static_cast<const SceneWindow&>(window).refreshPeriod;
}

// The scene time is the clock's reading when the window's drawing starts. The overlay lies over
// the finished frame, stretch included, in the window's own framebuffer.
void SceneWindows::drawFrame(PacedWindow& paced) {
    SceneWindow& window = static_cast<SceneWindow&>(paced);
    makeCurrent(window);
    const double now = sceneHost_.clockSeconds();
    window.scene->setClock(now);
    window.scene->drawFrame();
    window.frameRate.frameStarted(now);
    if (window.overlay) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        window.overlay->draw(
            frameRateLines(window.frameRate.framesPerSecond(), window.scene->resolution()),
            window.size.screenWidth, window.size.screenHeight);
    }
}

void SceneWindows::leaveOutOfFramePeriod(PacedWindow& window, double seconds) {
    static_cast<SceneWindow&>(window).scene->leaveOutOfFramePeriod(seconds);
}

std::optional<Resolution> SceneWindows::chosenResolution(const PacedWindow& paced) const {
    const Scene& scene = *static_cast<const SceneWindow&>(paced).scene;
    return scene.resolutionChosen() ? std::optional(scene.resolution()) : std::nullopt;
}

void SceneWindows::restartMeasurements() {
    for (PacedWindow* paced : pacedWindows()) {
        auto* window = static_cast<SceneWindow*>(paced);
        if (window->scene) {
            window->scene->restartResolutionMeasurement();
        }
    }
}
