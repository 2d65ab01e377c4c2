#include "app/frame_loop.h"

#include <algorithm>
#include <utility>

FrameLoop::FrameLoop(FrameLoopWindows& windows, platform::DisplayState& display, Clock clock,
                     FrameReport& report)
    : windows_(windows), display_(display), clock_(std::move(clock)), report_(report) {}

// Each step draws what is due, then handles events and tests the ends: a close request or
// Escape seen in one step lets no further frame be drawn.
void FrameLoop::run() {
    do {
        if (display_.canBeSeen()) {
            drawWhileSeen();
        } else {
            drawnSinceBlank_ = false;
            waitUntil(clock_() + kBlankedCheckSeconds);
        }
        report_.writeIfDue(clock_(), windows_.frameCounts());
    } while (!windows_.endRequested());
}

// The first frame after a blank (or the first of all) starts the measurement that chooses the
// resolution again: time spent blanked is no frame period.
void FrameLoop::drawWhileSeen() {
    if (!drawnSinceBlank_) {
        windows_.restartMeasurements();
        drawnSinceBlank_ = true;
    }
    const double now = clock_();
    windows_.drawDueFrames(now);
    // With no window at all (every monitor unplugged) the loop still looks about a few times
    // a second.
    waitUntil(std::min(windows_.nextFrameDue(), now + kBlankedCheckSeconds));
}

// Events are handled at least once per step, and the wait goes on through events (a moving
// mouse) until the deadline or an end.
void FrameLoop::waitUntil(double deadline) {
    windows_.handleEvents(0.0);
    for (double now = clock_(); now < deadline && !windows_.endRequested(); now = clock_()) {
        windows_.handleEvents(deadline - now);
    }
}
