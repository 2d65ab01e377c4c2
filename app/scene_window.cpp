/*
 * Drives each window's scene without regard to the window system: setUpScene makes the scene and
 * overlay in the window's own context and registers the window with the one resolution controller,
 * drawFrame and showFrame draw and present a frame and report its times, and tearDownScene frees
 * it all again. A window must have been set up before it is drawn or shown, since both read its
 * resolution id unchecked.
 */
#include "app/scene_window.h"

#include <algorithm>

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
    // makeCurrent has just run, so the scene's GL objects belong to this window's context.
    window.scene = std::make_unique<Scene>(sceneHost_, window.size);
    if (drawing_.showFrameRate) {
        window.overlay = std::make_unique<TextOverlay>(sceneHost_);
    }
    // The id taken here is what drawFrame, showFrame and tearDownScene later use.
    window.resolutionId = resolutions_.addWindow(window.refreshPeriod, window.size.screenWidth,
                                                 window.size.screenHeight);
}

void SceneWindows::tearDownScene(SceneWindow& window) {
    makeCurrent(window);
    window.overlay.reset();
    window.scene.reset();
    // A window closed before scenes were set up has no id, so the controller is left alone.
    if (window.resolutionId) {
        resolutions_.removeWindow(*window.resolutionId);
        window.resolutionId.reset();
    }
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
    window.frameTimes = FrameTimes{};
    // The later of its slot and its readiness: with nextFrameDue 10.0 and readySince 10.2, due is
    // 10.2.
    window.frameTimes.due = std::max(window.nextFrameDue, window.readySince);
    window.frameTimes.started = now;
    const ResolutionController::WindowId id = *window.resolutionId;
    // The controller learns the current screen size before it picks the resolution, so a resize
    // counts in this very frame.
    resolutions_.resizeWindow(id, window.size.screenWidth, window.size.screenHeight);
    window.scene->setResolution(resolutions_.resolution(id));
    window.scene->setClock(now);
    window.scene->drawFrame();
    window.frameRate.frameStarted(now);
    if (window.overlay) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        window.overlay->draw(frameRateLines(window.frameRate.framesPerSecond(),
                                            window.scene->drawnResolution(),
                                            window.size.screenWidth, window.size.screenHeight),
                             window.size.screenWidth, window.size.screenHeight);
    }
    // Read after the overlay, so the drawing time includes it.
    window.frameTimes.drawn = sceneHost_.clockSeconds();
    window.frameTimes.gpuSeconds = window.scene->gpuSeconds();
    window.frameTimes.softwareRenderer = window.scene->softwareRenderer();
}

void SceneWindows::showFrame(PacedWindow& paced) {
    SceneWindow& window = static_cast<SceneWindow&>(paced);
    present(window);
    window.frameTimes.shown = sceneHost_.clockSeconds();
    // Every stamp of the frame, shown included, is set by now.
    resolutions_.frameDrawn(*window.resolutionId, window.frameTimes);
}

Resolution SceneWindows::drawnResolution(const PacedWindow& window) const {
    return static_cast<const SceneWindow&>(window).scene->drawnResolution();
}

// Frames long behind their time say nothing of what frames cost.
void SceneWindows::restartMeasurements() {
    resolutions_.restart();
}
