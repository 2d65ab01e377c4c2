#pragma once

#include <string_view>

namespace platform {

enum class TextKind {
    Answer,  // what the command line asked for (--help, --version)
    Refusal, // why the command line cannot be run
};

// Shows the program's reply to its command line, before any window exists. A program started
// from a terminal replies there: answers on standard output, refusals on standard error, each
// ending with a line break. A Windows screen saver has no console: there it is a message box.
void showCommandLineText(std::string_view text, TextKind kind);

} // namespace platform
