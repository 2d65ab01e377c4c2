/*
 * Tests FrameRateMeter by feeding frameStarted the start times of frames, in seconds, and reading
 * framesPerSecond: a steady rate must come back within 0.05 even on a clock far from zero, a
 * change of rate must show only the last second's frames, and the meter reads 0 until two frames
 * are in.
 */
#include <gtest/gtest.h>

#include "app/frame_rate_meter.h"

namespace {

// Frames at a steady rate for some seconds, starting at `from`.
void startFrames(FrameRateMeter& meter, double from, double seconds, double rate) {
    // The frame count is truncated, so 4.0 s at 59.94 gives 239 frames, the last at from +
    // 238/59.94.
    for (int frame = 0; frame < static_cast<int>(seconds * rate); ++frame) {
        meter.frameStarted(from + frame / rate);
    }
}

TEST(FrameRateMeter, ShowsTheRateOfTheLastSecond) {
    struct Case {
        double rate;
        double start; // a clock days into its run tells frames apart as well
    };
    for (const auto& [rate, start] : {Case{60.0, 0.0}, Case{59.94, 0.0}, Case{10.0, 1e6},
                                      Case{1.0, 0.0}, Case{1.0 / 1.0001, 3.5}}) {
        FrameRateMeter meter;
        startFrames(meter, start, 4.0, rate);
        EXPECT_NEAR(meter.framesPerSecond(), rate, 0.05) << rate << " at " << start;
    }
}

TEST(FrameRateMeter, ForgetsWhatCameBeforeTheLastSecond) {
    FrameRateMeter meter;
    startFrames(meter, 0.0, 3.0, 60.0);
    // After 3 s at 60, 12 frames at 10 run from 3.0 to 4.1, so the last second holds only these.
    startFrames(meter, 3.0, 1.2, 10.0);
    EXPECT_NEAR(meter.framesPerSecond(), 10.0, 0.05);
}

TEST(FrameRateMeter, ShowsNothingBeforeTheSecondFrame) {
    FrameRateMeter meter;
    EXPECT_EQ(meter.framesPerSecond(), 0.0);
    meter.frameStarted(5.0);
    EXPECT_EQ(meter.framesPerSecond(), 0.0);
    meter.frameStarted(5.5);
    // Two frames 0.5 s apart read as 2 per second.
    EXPECT_NEAR(meter.framesPerSecond(), 2.0, 1e-9);
}

} // namespace
