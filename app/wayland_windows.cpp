#include "app/wayland_windows.h"

#include "render/gl_entry_points.h"

using platform::wayland::Output;

WaylandWindows::WaylandWindows(platform::wayland::Compositor& compositor,
                               const SceneHost& sceneHost, const DrawingOptions& drawing)
    : SceneWindows(sceneHost, drawing), compositor_(compositor) {}

std::vector<PacedWindow*> WaylandWindows::pacedWindows() {
    std::vector<PacedWindow*> paced;
    for (const auto& output : compositor_.outputs()) {
        if (const auto found = windows_.find(output.get()); found != windows_.end()) {
            paced.push_back(found->second.get());
        }
    }
    return paced;
}

bool WaylandWindows::readyForFrame(const PacedWindow& window) const {
    return static_cast<const WaylandWindow&>(window).output->readyForFrame();
}

// The compositor may have changed the output's size, scale or mode since the last frame.
void WaylandWindows::drawFrame(PacedWindow& paced) {
    auto& window = static_cast<WaylandWindow&>(paced);
    window.size.set(window.output->bufferWidth(), window.output->bufferHeight());
    window.refreshPeriod = window.output->refreshPeriod();
    SceneWindows::drawFrame(window);
}

void WaylandWindows::present(SceneWindow& window) {
    compositor_.showFrame(*static_cast<WaylandWindow&>(window).output);
}

void WaylandWindows::handleEvents(double seconds) {
    compositor_.handleEvents(seconds);
}

bool WaylandWindows::endRequested() const {
    return compositor_.inputEnded() || compositor_.connectionLost();
}

// The OpenGL entry-point table is process-wide and loaded once, in the first context: through
// GLVND the same entry points serve every context.
void WaylandWindows::outputDrawable(Output& output) {
    auto window = std::make_unique<WaylandWindow>();
    window->output = &output;
    window->size.set(output.bufferWidth(), output.bufferHeight());
    window->refreshPeriod = output.refreshPeriod();
    makeCurrent(*window);
    if (!entryPointsLoaded_) {
        loadGlEntryPoints(); // a context older than 3.0 still starts: the status is informative
        entryPointsLoaded_ = true;
    }
    setFixedGlState();
    setUpScene(*window);
    windows_.emplace(&output, std::move(window));
}

void WaylandWindows::outputGoing(Output& output) {
    const auto found = windows_.find(&output);
    if (found != windows_.end()) {
        tearDownScene(*found->second);
        windows_.erase(found);
    }
}

void WaylandWindows::makeCurrent(SceneWindow& window) {
    compositor_.makeCurrent(*static_cast<WaylandWindow&>(window).output);
}
