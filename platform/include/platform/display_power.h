#pragma once

#include <memory>

namespace platform {

// The windowing library's connection to the display system (an X11 `Display*`; unused on
// Windows), handed down as an opaque value: requests sent on that connection are ordered with
// the library's own.
using NativeDisplay = void*;

// Whether anything drawn now can be seen: false while the display is off or blanked by the
// system's own power saving.
class DisplayState {
  public:
    virtual ~DisplayState() = default;
    virtual bool canBeSeen() = 0;
};

// The system's display state. X11: the server's screen saver (MIT-SCREEN-SAVER state On) and
// DPMS (a monitor not On). Windows: the console display's power-setting notifications, which
// arrive while the thread's window messages are dispatched.
std::unique_ptr<DisplayState> systemDisplayState(NativeDisplay display);

// The user's settings that a window taking a monitor full screen overrides. X11: the server's
// screen-saver timeout, cycle, blanking and exposures. Windows: the display-required request
// (none of the saver's own) and the mouse-trails length. Read when made; `putBack` gives the
// user's values back after the windowing library has changed them.
class UserDisplaySettings {
  public:
    virtual ~UserDisplaySettings() = default;
    virtual void putBack() = 0;
};

std::unique_ptr<UserDisplaySettings> readUserDisplaySettings(NativeDisplay display);

} // namespace platform
