#pragma once

#include <functional>
#include <vector>

#include "app/frame_report.h"
#include "platform/display_power.h"

// What the frame loop drives: the saver's windows, each drawn at its own monitor's rate.
class FrameLoopWindows {
  public:
    // Draws and shows a frame in every window whose next frame is due at `now`.
    virtual void drawDueFrames(double now) = 0;
    // The clock reading at which the next frame of some window falls due.
    virtual double nextFrameDue() const = 0;
    // Handles the window events that have arrived, waiting up to `seconds` for one when none
    // has. A key or a mouse button ends the process in here.
    virtual void handleEvents(double seconds) = 0;
    // Escape, a close request, or a host that no longer takes part.
    virtual bool endRequested() const = 0;
    // Nothing could be seen for a while: frame periods are measured afresh from the next frame.
    virtual void restartMeasurements() = 0;
    // How many frames each window has drawn so far.
    virtual std::vector<long> frameCounts() const = 0;

  protected:
    ~FrameLoopWindows() = default;
};

// Draws frames until something ends the saver. While the display can be seen, each window
// draws when its frame falls due, and the loop waits for events until the next one does, so
// no window draws faster than its monitor shows. While the display is off or blanked nothing
// is drawn: the loop only waits for events, looking at the display a few times a second.
class FrameLoop {
  public:
    using Clock = std::function<double()>; // seconds

    // Time between two looks at a display that cannot be seen.
    static constexpr double kBlankedCheckSeconds = 0.25;

    FrameLoop(FrameLoopWindows& windows, platform::DisplayState& display, Clock clock,
              FrameReport& report);

    void run();

  private:
    void drawWhileSeen();
    void waitUntil(double deadline);

    FrameLoopWindows& windows_;
    platform::DisplayState& display_;
    Clock clock_;
    FrameReport& report_;
    bool drawnSinceBlank_ = false;
};
