#include "app/wayland_saver.h"

#include <chrono>
#include <cstdlib>
#include <string>

#include "app/exit_status.h"
#include "app/frame_loop.h"
#include "app/frame_report.h"
#include "app/startup_failure.h"
#include "app/wayland_windows.h"
#include "platform/wayland/compositor.h"

namespace {

// The saver's clock on Wayland: monotonic, from the start, in full double precision.
class WaylandSceneHost final : public SceneHost {
  public:
    double clockSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    [[noreturn]] void failStartup(std::initializer_list<std::string> messages,
                                  Windowing) const override {
        ::failStartup(messages, Windowing::Kept);
    }

  private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

// The compositor shows each output's frames when it asks for them, and asks for none while an
// output is off or hidden: the frame callbacks say what can be seen, for each output.
class ComposedDisplay final : public platform::DisplayState {
  public:
    bool canBeSeen() override { return true; }
};

// Made once and never freed, as the X11 saver's objects are: the process ends right after.
struct WaylandSaver {
    WaylandSceneHost sceneHost;
    ComposedDisplay display;
    std::unique_ptr<platform::wayland::Compositor> compositor;
    std::unique_ptr<WaylandWindows> windows;
};

} // namespace

// Every message goes to standard error: a dialog would open at each idle timeout and wait.
std::optional<int> runOnWayland(const CommandLineOptions& options, WaylandStart start) {
    if (start == WaylandStart::IfOffered && !std::getenv("WAYLAND_DISPLAY")) {
        return std::nullopt;
    }
    std::string problem;
    auto compositor = platform::wayland::Compositor::connect(problem);
    if (!compositor && start == WaylandStart::IfOffered) {
        return std::nullopt;
    }
    reportMessagesOnStandardError();
    if (!compositor) {
        showDebugMessage("--wayland: " + problem);
        return kExitStartupFailure;
    }
    auto* saver = new WaylandSaver{{}, {}, std::move(compositor), nullptr};
    saver->windows =
        std::make_unique<WaylandWindows>(*saver->compositor, saver->sceneHost, options.drawing);
    saver->compositor->coverOutputs(*saver->windows);
    if (const auto lost = saver->compositor->connectionLost()) {
        showDebugMessage(*lost);
        return kExitStartupFailure;
    }
    if (saver->compositor->inputEnded()) {
        return kExitNormal;
    }
    if (!saver->windows->anyWindow()) {
        showDebugMessage("no output of the Wayland compositor could be covered");
        return kExitStartupFailure;
    }
    FrameReport report = FrameReport::fromEnvironment(stderr);
    FrameLoop loop(
        *saver->windows, saver->display, [saver] { return saver->sceneHost.clockSeconds(); },
        report, options.drawing.delayMicroseconds / 1e6);
    loop.run();
    if (const auto lost = saver->compositor->connectionLost()) {
        showDebugMessage(*lost);
        return kExitDisplayGone;
    }
    return kExitNormal;
}
