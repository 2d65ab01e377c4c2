#include "app/wayland_saver.h"

#include <cstdio>

#include "app/exit_status.h"

std::optional<int> runOnWayland(const CommandLineOptions&, WaylandStart start) {
    if (start == WaylandStart::IfOffered) {
        return std::nullopt;
    }
    std::fprintf(stderr, "hollowlight: --wayland: no Wayland compositor answers\n");
    return kExitStartupFailure;
}
