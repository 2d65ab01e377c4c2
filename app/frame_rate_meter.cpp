#include "app/frame_rate_meter.h"

namespace {

constexpr double kSpanSeconds = 1.0;

} // namespace

// The oldest start kept is the last one from before the span.
void FrameRateMeter::frameStarted(double now) {
    starts_.push_back(now);
    while (starts_.size() > 2 && now - starts_[1] > kSpanSeconds) {
        starts_.pop_front();
    }
}

double FrameRateMeter::framesPerSecond() const {
    if (starts_.size() < 2 || starts_.back() <= starts_.front()) {
        return 0.0;
    }
    return static_cast<double>(starts_.size() - 1) / (starts_.back() - starts_.front());
}
