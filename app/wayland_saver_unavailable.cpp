#include "app/exit_status.h"
#include "app/startup_failure.h"
#include "app/wayland_saver.h"

// This system has no Wayland: the switches run the saver as they always have.
std::optional<int> runOnWayland(const CommandLineOptions&, WaylandStart start) {
    if (start == WaylandStart::IfOffered) {
        return std::nullopt;
    }
    showDebugMessage("--wayland: this system has no Wayland compositor");
    return kExitStartupFailure;
}
