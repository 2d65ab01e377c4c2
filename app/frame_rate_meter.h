#pragma once

#include <deque>

// The frames per second of one window over the last second, for the frame-rate overlay. The
// rate counts the frames that started within the last second against the time since the frame
// before them, so that a window drawing once a second still shows 1.0 rather than nothing.
class FrameRateMeter {
  public:
    // Notes a frame starting at this reading of the clock, in seconds.
    void frameStarted(double now);
    // 0 until two frames have started.
    double framesPerSecond() const;

  private:
    std::deque<double> starts_; // the last second's frame starts, after the one before them
};
