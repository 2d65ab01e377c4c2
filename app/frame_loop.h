#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/frame_report.h"
#include "platform/display_power.h"
#include "render/resolution.h"

// What the frame loop keeps with each window: when its next frame falls due and how many it has
// drawn. It lives and dies with its window, which may come or go in any handling of events.
struct PacedWindow {
    double nextFrameDue = 0.0; // seconds of the loop's clock
    // When the window last became ready for a frame after waiting for its compositor: its frame
    // could not start before, so it is late only from then on.
    double readySince = 0.0;
    // Whether the window was waiting for its compositor when the loop last began to handle
    // events.
    bool waitingForCompositor = false;
    std::int64_t framesDrawn = 0;
    // The drawn size last written to the frame report.
    std::optional<Resolution> reportedResolution;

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
    // lies over the frame. The frame was due at the later of the window's nextFrameDue and
    // readySince.
    virtual void drawFrame(PacedWindow& window) = 0;
    virtual void showFrame(PacedWindow& window) = 0;
    // The size the window's last frame was drawn at.
    virtual Resolution drawnResolution(const PacedWindow& window) const = 0;
    // Handles the window events that have arrived, waiting up to `seconds` for one when none
    // has. A key or a mouse button ends the process in here; windows may open and close.
    virtual void handleEvents(double seconds) = 0;
    // Escape, a close request, or a host that no longer takes part.
    virtual bool endRequested() const = 0;
    // Nothing could be seen for a while: frames are measured afresh from the next one.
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
    std::vector<std::int64_t> frameCounts();
    void waitUntil(double deadline);
    void waitForNextFrame(double limit);
    void handleEventsWhileWaiting(double seconds);

    FrameLoopWindows& windows_;
    platform::DisplayState& display_;
    Clock clock_;
    FrameReport& report_;
    double delaySeconds_;
    bool drawnSinceBlank_ = false;
};
