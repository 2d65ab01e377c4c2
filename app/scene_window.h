#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "app/command_line.h"
#include "app/frame_loop.h"
#include "app/frame_rate_meter.h"
#include "render/drawing_size.h"
#include "render/resolution.h"
#include "render/scene.h"
#include "render/text_overlay.h"

// What every window of the saver has, whichever window system made it: the size its scene
// draws at, the scene, the overlay, the rate of the monitor it is shown on, and the times of the
// frame under way, which choose the size its picture is drawn at.
struct SceneWindow : PacedWindow {
    DrawingSize size;
    std::unique_ptr<Scene> scene;
    // Only with --fps: the frame rate and resolution over each frame.
    std::unique_ptr<TextOverlay> overlay;
    FrameRateMeter frameRate;
    double refreshPeriod = 0.0; // seconds: one refresh of the window's monitor
    std::optional<ResolutionController::WindowId> resolutionId; // while it has a scene
    FrameTimes frameTimes;

  protected:
    ~SceneWindow() = default;
};

// The OpenGL state that every context of the saver gets once and that never changes afterwards.
void setFixedGlState();

// The part of driving the saver's windows that does not depend on the window system: each
// window's scene and overlay, drawn in the window's own OpenGL context, their part in the
// frame loop's pacing, and the one resolution controller that every window's frames report to.
// A window system adds how its windows come and go, how a context is made current, how a frame
// is presented and how events are handled.
class SceneWindows : public FrameLoopWindows {
  public:
    double refreshPeriod(const PacedWindow& window) const override;
    void drawFrame(PacedWindow& window) override;
    void showFrame(PacedWindow& window) final;
    Resolution drawnResolution(const PacedWindow& window) const override;
    void restartMeasurements() override;

  protected:
    SceneWindows(const SceneHost& sceneHost, const DrawingOptions& drawing);
    ~SceneWindows() = default;

    // Makes the window's OpenGL context current on this thread.
    virtual void makeCurrent(SceneWindow& window) = 0;
    // Shows the frame drawn in the window (swaps its buffers).
    virtual void present(SceneWindow& window) = 0;

    // Makes the window's scene (and overlay) in its own context.
    void setUpScene(SceneWindow& window);
    // Frees the scene's and the overlay's GL objects in the window's own context, before the
    // context or the window goes.
    void tearDownScene(SceneWindow& window);

    const SceneHost& sceneHost_;

  private:
    const DrawingOptions& drawing_;
    ResolutionController resolutions_;
};
