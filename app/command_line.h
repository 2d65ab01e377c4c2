#pragma once

#include <cstdint>

enum RunMode : std::int32_t {
    Preview = 0,    // /p: draw into the host window named on the command line
    FullScreen = 1, // /s: full screen
    Configure = 2,  // /c: the About window
    NoSwitch = 3,   // no recognised switch: full screen, under the single-instance guard
};

// Where the start came from, beside the mode it asks for.
enum class StartedBy : std::int32_t {
    SaverSwitches, // the screen-saver switches, or none of them
    Host,          // an X screen-saver host's options: the saver draws into the host's window
    TrialWindow,   // --window: an ordinary window on the desktop, for trying the saver
    Wayland,       // --wayland: full screen on every output of a Wayland compositor
};

// How the saver draws, in every mode that draws on screen; both come from dashed options that
// may accompany any mode, the screen-saver switches included.
struct DrawingOptions {
    // At least this long between the starts of two frames of a window; 0 keeps the display's
    // rate. The user asks for fewer frames, not for a smaller picture.
    std::int32_t delayMicroseconds = 0;
    // Each window shows its frame rate and the resolution it draws at in its bottom-left corner.
    bool showFrameRate = false;
};

inline constexpr std::int32_t kLongestDelayMicroseconds = 1'000'000;

struct CommandLineOptions {
    RunMode mode = NoSwitch;
    std::int32_t hostWindow = 0; // the number after the switch; 0 when none was read
    StartedBy startedBy = StartedBy::SaverSwitches;
    DrawingOptions drawing;
};

// Reads the screen-saver switches from the command-line text that follows the program's name.
CommandLineOptions parseCommandLine(const char* commandLine);

// Whether the start runs under the single-instance guard: a preview or a switch-less start.
// A host starts one saver per window and keeps that rule itself; a trial window is the user's.
bool needsSingleInstanceGuard(const CommandLineOptions& options);

// True if this instance may run, false while another preview or switch-less instance runs.
bool acquireSingleInstance();
