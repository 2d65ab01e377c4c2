#pragma once

#include <optional>
#include <string>
#include <variant>

#include "app/command_line.h"

// The options written with dashes, read before the screen-saver switches:
// - `--window-id ID` (an X screen-saver host's window, ID in decimal or in hexadecimal after 0x,
//   either case) draws into that window, `--root` into the window named by XSCREENSAVER_WINDOW,
//   else into the root window. Each runs as the preview does, with that window as the host.
//   Hosts also write these with one dash.
// - `--window` runs the saver in an ordinary window on the desktop, for trying it.
// Nothing when none of them is on the command line; otherwise the options, or a message saying
// what is wrong with the first bad one. Otherwise the last of these options decides.
std::optional<std::variant<CommandLineOptions, std::string>> parseDashOptions(int argc,
                                                                              char** argv);
