#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "app/frame_report.h"
#include "platform/display_power.h"
#include "render/scene.h"

// What the frame loop keeps with each window: when its next frame falls due and how many it has
// drawn. It lives and dies with its window, which may come or go in any handling of events.
struct PacedWindow {
    double nextFrameDue = 0.0; // seconds of the loop's clock
    // When the next frame would fall due at the monitor's own rate: from here to nextFrameDue
    // the window waits only for the delay.
    double dueAtMonitorRate = 0.0;
    // Seconds the loop has waited, since this window's last frame, only for the delay or for a
    // compositor that is slow to ask for the next frame: no part of the frame period.
    double waitLeftOut = 0.0;
    // Whether the window was waiting for its compositor when the loop last began to handle
    // events.
    bool waitingForCompositor = false;
    long framesDrawn = 0;
    bool resolutionReported = false;

  protected:
    ~PacedWindow() = default;
};

// What the frame loop drives: the saver's windows, each shown at its own monitor's rate.
class FrameLoopWindows {
  public:
    // The windows open now, the primary monitor's first. Valid until events are next handled.
    virtual std::vector<PacedWindow*> pacedWindows() = 0;
    // Whether the window can take a frame now. A compositor that shows frames when it asks for
    // them keeps a window waiting until it does: the window is then not drawn, and its frame is
    // not due. Windows the system shows whenever they are drawn are always ready.
    virtual bool readyForFrame(const PacedWindow&) const { return true; }
    // Seconds between two refreshes of the window's monitor.
    virtual double refreshPeriod(const PacedWindow& window) const = 0;
    // Draws a frame in the window, which showFrame then shows: whatever is drawn in between
    // lies over the frame.
    virtual void drawFrame(PacedWindow& window) = 0;
    virtual void showFrame(PacedWindow& window) = 0;
    // The window waited `seconds` before its next frame only because the delay asks for fewer
    // frames than its monitor shows, or because its compositor asked for the frame later than
    // one refresh after the last: that time is no part of the frame period by which the
    // resolution is chosen. The user asked for fewer frames, not for a smaller picture, and a
    // compositor that stalls during the first frames must not choose a small picture for good.
    virtual void leaveOutOfFramePeriod(PacedWindow& window, double seconds) = 0;
    // The resolution the window's scene draws at, once it has been chosen.
    virtual std::optional<Resolution> chosenResolution(const PacedWindow& window) const = 0;
    // Handles the window events that have arrived, waiting up to `seconds` for one when none
    // has. A key or a mouse button ends the process in here; windows may open and close.
    virtual void handleEvents(double seconds) = 0;
    // Escape, a close request, or a host that no longer takes part.
    virtual bool endRequested() const = 0;
    // Nothing could be seen for a while: frame periods are measured afresh from the next frame.
    virtual void restartMeasurements() = 0;

  protected:
    ~FrameLoopWindows() = default;
};

// Draws frames until something ends the saver. While the display can be seen, each window
// draws when its frame falls due and it is ready for one, and the loop waits for events until
// the next one does, so no window draws faster than its monitor shows, nor faster than the delay
// or its compositor allows. While the
// display is off or blanked nothing is drawn: the loop only waits for events, looking at the
// display a few times a second.
class FrameLoop {
  public:
    using Clock = std::function<double()>; // seconds, in full double precision

    // Time between two looks at a display that cannot be seen.
    static constexpr double kBlankedCheckSeconds = 0.25;

    // `delaySeconds`: at least this long between the starts of two frames of a window (0: the
    // monitor's rate).
    FrameLoop(FrameLoopWindows& windows, platform::DisplayState& display, Clock clock,
              FrameReport& report, double delaySeconds);

    void run();

  private:
    void drawWhileSeen();
    void drawDueFrames(double now);
    void drawFrame(PacedWindow& window, double now);
    void reportResolution(PacedWindow& window, int index);
    double framePeriod(const PacedWindow& window) const;
    double nextFrameDue();
    std::vector<long> frameCounts();
    void waitUntil(double deadline);
    void waitForNextFrame(double limit);
    void handleEventsWhileWaiting(double seconds);
    void countWaitLeftOut(double from, double to);

    FrameLoopWindows& windows_;
    platform::DisplayState& display_;
    Clock clock_;
    FrameReport& report_;
    double delaySeconds_;
    bool drawnSinceBlank_ = false;
};
