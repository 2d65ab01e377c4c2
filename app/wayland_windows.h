#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scene_window.h"
#include "platform/wayland/compositor.h"

// The saver's surface on one output of a Wayland compositor and what draws in it.
struct WaylandWindow final : SceneWindow {
    platform::wayland::Output* output = nullptr;
};

// The saver's windows on a Wayland compositor: one on every output, made as each output's surface
// becomes drawable and torn down as it goes, in the order the outputs were announced. A window
// is ready for a frame when the compositor has asked for one.
class WaylandWindows final : public SceneWindows, public platform::wayland::OutputWatcher {
  public:
    WaylandWindows(platform::wayland::Compositor& compositor, const SceneHost& sceneHost,
                   const DrawingOptions& drawing);

    std::vector<PacedWindow*> pacedWindows() override;
    bool readyForFrame(const PacedWindow& window) const override;
    void drawFrame(PacedWindow& window) override;
    void handleEvents(double seconds) override;
    // A key or a button, or a compositor that has gone.
    bool endRequested() const override;

    void outputDrawable(platform::wayland::Output& output) override;
    void outputGoing(platform::wayland::Output& output) override;

    bool anyWindow() const { return !windows_.empty(); }

  private:
    void makeCurrent(SceneWindow& window) override;
    void present(SceneWindow& window) override;

    platform::wayland::Compositor& compositor_;
    std::map<const platform::wayland::Output*, std::unique_ptr<WaylandWindow>> windows_;
    bool entryPointsLoaded_ = false;
};
