#include "app/frame_loop.h"

#include <algorithm>
#include <limits>
#include <utility>

FrameLoop::FrameLoop(FrameLoopWindows& windows, platform::DisplayState& display, Clock clock,
                     FrameReport& report, double delaySeconds)
    : windows_(windows), display_(display), clock_(std::move(clock)), report_(report),
      delaySeconds_(delaySeconds) {}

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
        report_.writeIfDue(clock_(), frameCounts());
    } while (!windows_.endRequested());
}

// The first frame after a blank (or the first of all) starts the measurements that choose the
// resolution again: frames long behind their time say nothing of what frames cost.
void FrameLoop::drawWhileSeen() {
    if (!drawnSinceBlank_) {
        windows_.restartMeasurements();
        drawnSinceBlank_ = true;
    }
    const double now = clock_();
    drawDueFrames(now);
    // With no window at all (every monitor unplugged), or none ready, the loop still looks a
    // few times a second.
    waitForNextFrame(now + kBlankedCheckSeconds);
}

void FrameLoop::drawDueFrames(double now) {
    const std::vector<PacedWindow*> windows = windows_.pacedWindows();
    for (size_t index = 0; index < windows.size(); ++index) {
        if (now >= windows[index]->nextFrameDue && windows_.readyForFrame(*windows[index])) {
            drawFrame(*windows[index], now);
            reportResolution(*windows[index], static_cast<int>(index));
        }
    }
}

// A window's next frame is due one period after the step that drew this one began, so a frame
// that took longer than a period is followed by the next at once.
void FrameLoop::drawFrame(PacedWindow& window, double now) {
    windows_.drawFrame(window);
    windows_.showFrame(window);
    ++window.framesDrawn;
    window.nextFrameDue = now + framePeriod(window);
}

// Whenever a window's drawn size changes, and for its first frame.
void FrameLoop::reportResolution(PacedWindow& window, int index) {
    const Resolution drawn = windows_.drawnResolution(window);
    if (window.reportedResolution != drawn) {
        report_.writeResolution(index, drawn);
        window.reportedResolution = drawn;
    }
}

double FrameLoop::framePeriod(const PacedWindow& window) const {
    return std::max(windows_.refreshPeriod(window), delaySeconds_);
}

// A window that waits for its compositor sets no deadline: the loop waits for events, which
// make it ready.
double FrameLoop::nextFrameDue() {
    double due = std::numeric_limits<double>::infinity();
    for (const PacedWindow* window : windows_.pacedWindows()) {
        if (windows_.readyForFrame(*window)) {
            due = std::min(due, window->nextFrameDue);
        }
    }
    return due;
}

std::vector<std::int64_t> FrameLoop::frameCounts() {
    std::vector<std::int64_t> counts;
    for (const PacedWindow* window : windows_.pacedWindows()) {
        counts.push_back(window->framesDrawn);
    }
    return counts;
}

// Events are handled at least once per step, and the wait goes on through events (a moving
// mouse) until the deadline or an end.
void FrameLoop::waitUntil(double deadline) {
    windows_.handleEvents(0.0);
    for (double now = clock_(); now < deadline && !windows_.endRequested(); now = clock_()) {
        windows_.handleEvents(deadline - now);
    }
}

// As waitUntil, until the first frame falls due or `limit`; a window that becomes ready for a
// frame already due ends the wait.
void FrameLoop::waitForNextFrame(double limit) {
    handleEventsWhileWaiting(0.0);
    for (double now = clock_(); !windows_.endRequested(); now = clock_()) {
        const double deadline = std::min(limit, nextFrameDue());
        if (now >= deadline) {
            return;
        }
        handleEventsWhileWaiting(deadline - now);
    }
}

// Windows may come and go while events are handled: each notes beforehand whether it waits for
// its compositor, and one that was waiting and is ready afterwards became ready now.
void FrameLoop::handleEventsWhileWaiting(double seconds) {
    for (PacedWindow* window : windows_.pacedWindows()) {
        window->waitingForCompositor = !windows_.readyForFrame(*window);
    }
    windows_.handleEvents(seconds);
    const double now = clock_();
    for (PacedWindow* window : windows_.pacedWindows()) {
        if (window->waitingForCompositor && windows_.readyForFrame(*window)) {
            window->readySince = now;
        }
    }
}
