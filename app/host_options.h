#pragma once

#include <optional>
#include <string>
#include <variant>

#include "app/command_line.h"

// The options written with dashes, read before the screen-saver switches. Hosts write them with
// two dashes or with one, and so may the user.
// - `--window-id ID` (an X screen-saver host's window, ID in decimal or in hexadecimal after 0x,
//   either case) draws into that window, `--root` into the window named by XSCREENSAVER_WINDOW,
//   else into the root window. Each runs as the preview does, with that window as the host.
// - `--window` runs the saver in an ordinary window on the desktop, for trying it.
// - `--wayland` runs it full screen on every output of a Wayland compositor.
// - `--delay MICROSECONDS` (0 to 1000000) and `--fps` set the drawing options, in every mode.
// A word with two dashes that is none of these is refused; one with a single dash is left to the
// screen-saver switches, which do not know it either.
struct DashOptions {
    // The mode the host and trial options ask for (the last of them decides); nothing when the
    // screen-saver switches decide.
    std::optional<CommandLineOptions> mode;
    DrawingOptions drawing;
};

// The options, or a message saying what is wrong with the first bad one.
std::variant<DashOptions, std::string> parseDashOptions(int argc, char** argv);
