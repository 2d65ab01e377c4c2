#include <gtest/gtest.h>

#include <vector>

#include "render/frame_timer.h"

namespace {

// A clock that plays back scripted readings, one per call.
std::vector<double> readings;
size_t nextReading = 0;

double scriptedClock() {
    return readings.at(nextReading++);
}

FrameTimer timerReading(std::vector<double> script) {
    readings = std::move(script);
    nextReading = 0;
    return FrameTimer(scriptedClock);
}

TEST(FrameTimer, FirstTickOnlyStartsTheClock) {
    FrameTimer timer = timerReading({1.0});
    timer.tick();
    EXPECT_EQ(timer.count(), 0);
    EXPECT_EQ(timer.averageMs(), 0.0f);
}

// Each closing tick reads the clock twice: once to close the interval and once, after the
// statistics, to start the next one. Time spent between the two readings is not counted.
TEST(FrameTimer, AveragesTheClosedIntervalsInMilliseconds) {
    FrameTimer timer = timerReading({0.0, 0.010, 0.011, 0.041, 0.041, 0.061, 0.062});
    timer.tick();
    timer.tick();
    EXPECT_EQ(timer.count(), 1);
    EXPECT_NEAR(timer.lastMs(), 10.0f, 1e-3f);
    timer.tick();
    EXPECT_NEAR(timer.lastMs(), 30.0f, 1e-3f);
    timer.tick();
    EXPECT_EQ(timer.count(), 3);
    EXPECT_NEAR(timer.averageMs(), (10.0f + 30.0f + 20.0f) / 3.0f, 1e-3f);
}

TEST(FrameTimer, ElevenTicksMeasureTenFramePeriods) {
    std::vector<double> script{0.0};
    for (int frame = 1; frame <= 10; ++frame) {
        script.push_back(0.040 * frame); // closes the interval
        script.push_back(0.040 * frame); // starts the next
    }
    FrameTimer timer = timerReading(script);
    for (int tick = 0; tick < 11; ++tick) {
        timer.tick();
    }
    EXPECT_EQ(timer.count(), 10);
    EXPECT_NEAR(timer.averageMs(), 40.0f, 1e-3f);
}

// A blank of five seconds between two frames is no frame period: after a restart the next tick
// only starts the clock again.
TEST(FrameTimer, RestartForgetsEveryInterval) {
    FrameTimer timer = timerReading({0.0, 0.020, 0.020, 5.0, 5.020, 5.020});
    timer.tick();
    timer.tick();
    timer.restart();
    EXPECT_EQ(timer.count(), 0);
    EXPECT_EQ(timer.averageMs(), 0.0f);
    timer.tick();
    timer.tick();
    EXPECT_EQ(timer.count(), 1);
    EXPECT_NEAR(timer.averageMs(), 20.0f, 1e-3f);
}

// Time left out shortens only the interval that the next tick closes; before the first tick
// there is nothing to shorten.
TEST(FrameTimer, LeavesTimeOutOfTheNextInterval) {
    FrameTimer timer = timerReading({0.0, 0.100, 0.100, 0.200, 0.200});
    timer.leaveOut(0.5);
    timer.tick();
    timer.leaveOut(0.080);
    timer.tick();
    EXPECT_NEAR(timer.lastMs(), 20.0f, 1e-3f);
    timer.tick();
    EXPECT_NEAR(timer.lastMs(), 100.0f, 1e-3f);
    EXPECT_NEAR(timer.averageMs(), 60.0f, 1e-3f);
}

} // namespace
