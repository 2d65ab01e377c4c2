#include <gtest/gtest.h>

#include <cmath>

#include "render/frame_timer.h"
#include "render/scene_time.h"

namespace {

constexpr double kHour = 3600.0;
constexpr double kDay = 24.0 * kHour;

// Below the period the scene time is the clock reading as a 32-bit float, bit for bit.
TEST(SceneTime, IsTheClockAsAFloatBelowThePeriod) {
    const double clocks[] = {
        0.0, 0.001, 1.0 / 3.0, 16.7, 1234.5, 7099.0, std::nextafter(kSceneRepeatSeconds, 0.0)};
    for (const double clock : clocks) {
        EXPECT_EQ(sceneTime(clock), static_cast<float>(clock)) << clock;
    }
    EXPECT_EQ(sceneTime(kSceneRepeatSeconds), 0.0f);
    EXPECT_EQ(sceneTime(kSceneRepeatSeconds + 1.0), sceneTime(1.0));
}

// Two frames 1/120 s apart are 1/120 s apart in the scene however long the saver has run (a
// float of the clock itself moves in steps of 16 ms after two days, 62 ms after twelve).
TEST(SceneTime, KeepsItsPrecisionAtAnyClock) {
    const double clocks[] = {kHour, 2.0 * kDay, 12.0 * kDay, 365.0 * kDay};
    for (const double clock : clocks) {
        const double step = static_cast<double>(sceneTime(clock + 1.0 / 120.0)) -
                            static_cast<double>(sceneTime(clock));
        EXPECT_NEAR(step, 1.0 / 120.0, 0.001) << clock / kDay << " days";
    }
}

// The scene time starts again at the period; the frame timer, which chooses the resolution from
// the frame periods it measures, must measure across that seam as anywhere else.
TEST(SceneTime, FrameTimerMeasuresTruePeriodsAcrossTheSeam) {
    for (const double seam : {kSceneRepeatSeconds, 140.0 * kSceneRepeatSeconds}) {
        double reading = seam - 0.05;
        FrameTimer timer([&reading] { return reading; });
        timer.tick();
        for (int frame = 1; frame <= 10; ++frame) {
            reading += 1.0 / 60.0;
            timer.tick();
            ASSERT_NEAR(timer.lastMs(), 1000.0 / 60.0, 1e-3) << "frame " << frame;
        }
        EXPECT_NEAR(timer.averageMs(), 1000.0 / 60.0, 1e-3);
    }
}

} // namespace
