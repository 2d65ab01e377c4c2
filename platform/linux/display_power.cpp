#include "platform/display_power.h"

#include <X11/Xlib.h>
#include <X11/extensions/dpms.h>
#include <X11/extensions/scrnsaver.h>

#include "x_display.h"

namespace platform {
namespace {

// The windowing library's connection when it handed one over, so that requests are ordered
// with its own; the platform layer's own connection otherwise.
Display* connectionFor(NativeDisplay display) {
    return display ? static_cast<Display*>(display) : x11::display();
}

class XDisplayState final : public DisplayState {
  public:
    explicit XDisplayState(Display* display)
        : display_(display), hasScreenSaver_(display && hasScreenSaverExtension(display)),
          hasDpms_(display && hasDpmsExtension(display)) {}

    bool canBeSeen() override { return !screenSaverActive() && !monitorPoweredDown(); }

  private:
    static bool hasScreenSaverExtension(Display* display) {
        int eventBase = 0;
        int errorBase = 0;
        return XScreenSaverQueryExtension(display, &eventBase, &errorBase);
    }

    static bool hasDpmsExtension(Display* display) {
        int eventBase = 0;
        int errorBase = 0;
        return DPMSQueryExtension(display, &eventBase, &errorBase) && DPMSCapable(display);
    }

    // The server blanks or runs its own screen saver over every window.
    bool screenSaverActive() const {
        XScreenSaverInfo info{};
        return hasScreenSaver_ &&
               XScreenSaverQueryInfo(display_, DefaultRootWindow(display_), &info) &&
               info.state == ScreenSaverOn;
    }

    // Standby, suspend and off all leave the monitor dark; with DPMS disabled it stays on.
    bool monitorPoweredDown() const {
        CARD16 level = DPMSModeOn;
        BOOL enabled = False;
        return hasDpms_ && DPMSInfo(display_, &level, &enabled) && enabled && level != DPMSModeOn;
    }

    Display* display_;
    bool hasScreenSaver_;
    bool hasDpms_;
};

class XScreenSaverSettings final : public UserDisplaySettings {
  public:
    explicit XScreenSaverSettings(Display* display) : display_(display) {
        if (display_) {
            XGetScreenSaver(display_, &timeout_, &interval_, &blanking_, &exposures_);
        }
    }

    void putBack() override {
        if (display_) {
            XSetScreenSaver(display_, timeout_, interval_, blanking_, exposures_);
            XFlush(display_);
        }
    }

  private:
    Display* display_;
    int timeout_ = 0;
    int interval_ = 0;
    int blanking_ = DefaultBlanking;
    int exposures_ = DefaultExposures;
};

} // namespace

std::unique_ptr<DisplayState> systemDisplayState(NativeDisplay display) {
    return std::make_unique<XDisplayState>(connectionFor(display));
}

std::unique_ptr<UserDisplaySettings> readUserDisplaySettings(NativeDisplay display) {
    return std::make_unique<XScreenSaverSettings>(connectionFor(display));
}

} // namespace platform
