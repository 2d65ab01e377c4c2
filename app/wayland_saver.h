#pragma once

#include <optional>

#include "app/command_line.h"

// Whether a start must run on Wayland (--wayland) or only may (/s, or no switch, with
// WAYLAND_DISPLAY set).
enum class WaylandStart { Required, IfOffered };

// Runs the saver on every output of the Wayland compositor that WAYLAND_DISPLAY names and
// returns the process's exit status. When no compositor answers, or it offers no layer shell, a
// required start fails (a message on standard error, kExitStartupFailure), and one that only may
// returns nothing: the caller starts on X11 instead.
std::optional<int> runOnWayland(const CommandLineOptions& options, WaylandStart start);
