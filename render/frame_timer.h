#pragma once

#include <cstdint>
#include <functional>

// Frame-time statistics: each tick after the first closes one interval, so after n + 1 ticks
// `averageMs` is the mean of n whole frame periods.
//
// The timer reads the saver's clock in double precision, not the scene time: the scene time
// starts again from 0 every so often (see sceneTime), and a 32-bit reading of a clock that has
// run for days has steps of many milliseconds. Periods measured this way stay true and as
// precise as in the first minute however long the saver runs.
class FrameTimer {
  public:
    using Clock = std::function<double()>; // seconds

    explicit FrameTimer(Clock clock);

    void tick();
    // Forgets every interval: the next tick starts measuring afresh.
    void restart();
    // Takes `seconds` out of the interval that the next tick closes: time that was spent on
    // something other than making frames as fast as the display shows them.
    void leaveOut(double seconds);
    std::int64_t count() const { return count_; }
    float averageMs() const { return averageMs_; }
    float lastMs() const { return lastMs_; }

  private:
    Clock clock_;
    double intervalStart_ = 0.0;
    double intervalEnd_ = 0.0;
    float lastMs_ = 0.0f;
    // A float sum would stop growing after days of frames, a 32-bit count overflow after months.
    double totalMs_ = 0.0;
    float averageMs_ = 0.0f;
    std::int64_t count_ = 0;
    bool started_ = false;
};
