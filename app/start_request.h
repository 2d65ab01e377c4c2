#pragma once

#include <string>
#include <variant>

#include "app/command_line.h"
#include "app/snapshot.h"

// Text the command line asks for (--help, --version): shown, and the program ends with status 0.
struct ShownText {
    std::string text;
};

// A command line that cannot be run: the message is shown and the program ends with kExitUsage.
struct Refusal {
    std::string message;
};

// What a command line asks the program to do.
using StartRequest = std::variant<ShownText, Refusal, SnapshotRequest, CommandLineOptions>;

// Reads the arguments in this order: --help and --version (with one dash or two) answer before
// anything else is looked at; then a snapshot; then the dashed options; without a mode among
// them, the screen-saver switches are read from `switchText`, the command-line text after the
// program's name.
StartRequest readStartRequest(int argc, char** argv, const std::string& switchText);

// Every mode and every option, one line each.
std::string usageText();

// "hollowlight VERSION".
std::string versionText();
