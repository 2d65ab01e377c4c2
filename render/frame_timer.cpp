#include "render/frame_timer.h"

#include <utility>

FrameTimer::FrameTimer(Clock clock) : clock_(std::move(clock)) {}

void FrameTimer::tick() {
    if (!started_) {
        intervalStart_ = clock_();
        started_ = true;
        return;
    }
    intervalEnd_ = clock_();
    lastMs_ = static_cast<float>((intervalEnd_ - intervalStart_) * 1000.0);
    totalMs_ += lastMs_;
    ++count_;
    averageMs_ = static_cast<float>(totalMs_ / static_cast<double>(count_));
    // The next interval starts from a fresh reading, taken after the statistics are updated.
    intervalStart_ = clock_();
}

void FrameTimer::restart() {
    *this = FrameTimer(std::move(clock_));
}

// Before the first tick there is no interval yet: that tick sets its start afresh.
void FrameTimer::leaveOut(double seconds) {
    intervalStart_ += seconds;
}
