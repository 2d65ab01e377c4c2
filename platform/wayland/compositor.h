#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/wayland/output_list.h"

namespace platform::wayland {

// The saver's connection to a Wayland compositor: a surface on the overlay layer of every output,
// each drawn through EGL with a desktop OpenGL context of its own, and the seats' keyboards and
// pointers, whose keys and buttons end the saver. Everything runs on the calling thread, inside
// handleEvents.
class Compositor {
  public:
    // Connects to the compositor that WAYLAND_DISPLAY names and starts EGL on it. Nothing, with
    // what is missing in `problem`, when no compositor answers, it offers no layer shell, or EGL
    // cannot give desktop OpenGL there.
    static std::unique_ptr<Compositor> connect(std::string& problem);
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // Covers every output, and every output announced later, telling `watcher` as each becomes
    // drawable or goes. Returns once each output announced so far has had its first configure,
    // or after a few seconds.
    void coverOutputs(OutputWatcher& watcher);

    // Every output, in the order they were announced.
    const std::vector<std::unique_ptr<Output>>& outputs() const;

    // Makes the output's context current on this thread, with the output's surface to draw on.
    void makeCurrent(Output& output);
    // Shows what was drawn in the output's context: the frame is asked for, then swapped.
    void showFrame(Output& output);

    // Sends what is queued, handles the events that have arrived, waiting up to `seconds` for
    // one when none has.
    void handleEvents(double seconds);

    // A key or a pointer button was pressed.
    bool inputEnded() const;
    // Why the connection is gone, once it is.
    std::optional<std::string> connectionLost() const;

    struct Native;

  private:
    explicit Compositor(std::unique_ptr<Native> native);
    std::unique_ptr<Native> native_;
};

} // namespace platform::wayland
