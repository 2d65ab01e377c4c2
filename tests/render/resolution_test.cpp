#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "render/resolution.h"
#include "render/texture.h"

namespace {

using Controller = ResolutionController;
constexpr double k60Hz = 1.0 / 60.0;

TEST(ResolutionAt, KeepsTheWindowsShapeWithinItsSize) {
    struct Case {
        double scale;
        int width, height;
        Resolution expected;
    };
    const Case cases[] = {
        {1.0, 1920, 1080, {1920, 1080, true}}, {0.6, 1920, 1080, {1152, 648, false}},
        {0.5, 1366, 768, {683, 384, false}},   {0.999, 1920, 1080, {1918, 1079, false}},
        {0.01, 1920, 1080, {240, 135, false}}, {0.01, 640, 360, {114, 64, false}},
        {0.01, 100, 50, {100, 50, true}},      {2.0, 320, 240, {320, 240, true}},
        {0.5, 1, 1000, {1, 500, false}},       {0.5, 0, 0, {0, 0, true}},
    };
    for (const auto& [scale, width, height, expected] : cases) {
        EXPECT_EQ(resolutionAt(scale, width, height), expected)
            << scale << " of " << width << "x" << height;
    }
}

TEST(FrameCost, CountsTheSwapOnlyWhereTheProcessorDraws) {
    struct Case {
        FrameTimes times;
        std::optional<double> expected;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto none = std::nullopt;
    const Case cases[] = {
        // Software: the drawing happens in the swap, whatever the timer query says.
        {{0, 1.0, 1.001, 1.048, none, true}, 0.048},
        {{0, 1.0, 1.001, 1.048, 0.00006, true}, 0.048},
        {{0, 1.0, 1.001, 1.048, 0.030, true}, 0.048},
        // A graphics processor: the swap waited for the retrace.
        {{0, 1.0, 1.002, 1.016, 0.006, false}, 0.006},
        {{0, 1.0, 1.008, 1.016, 0.006, false}, 0.008},
        {{0, 1.0, 1.002, 1.016, 0.00006, false}, 0.002}, // an answer too small to believe
        {{0, 1.0, 1.002, 1.016, none, false}, 0.002},    // a query that never answers
        {{0, 1.0, 1.002, 1.016, nan, false}, 0.002},
        // Times that make no sense.
        {{0, 1.0, 1.0, 1.0, none, true}, none},
        {{0, 1.0, 1e6, 1e6, none, true}, none},
        {{0, 1.0, 0.5, 1.0, none, true}, none},
        {{0, 1.0, 1.002, 1.001, none, true}, none},
        {{0, 1.0, nan, 1.0, none, true}, none},
        {{0, 1.0, 1.001, 1.002, 1e9, false}, none},
    };
    for (const auto& [times, expected] : cases) {
        const auto cost = frameCost(times);
        ASSERT_EQ(cost.has_value(), expected.has_value()) << times.drawn << " " << times.shown;
        if (cost) {
            EXPECT_NEAR(*cost, *expected, 1e-9) << times.drawn << " " << times.shown;
        }
    }
}

TEST(FrameCost, KnowsTheSoftwareRenderers) {
    EXPECT_TRUE(isSoftwareRenderer("llvmpipe (LLVM 15.0.6, 256 bits)"));
    EXPECT_TRUE(isSoftwareRenderer("softpipe"));
    EXPECT_TRUE(isSoftwareRenderer("GDI Generic"));
    EXPECT_FALSE(isSoftwareRenderer("Mesa Intel(R) UHD Graphics 620 (KBL GT2)"));
    EXPECT_FALSE(isSoftwareRenderer(""));
}

// Windows drawing in turns, each at its own period (or the delay's), with frames whose cost
// follows from the pixels drawn: the controller's input as the saver's loop gives it, without a
// clock. Every frame starts when it falls due unless `lateBy` says otherwise.
struct Simulation {
    struct SimWindow {
        Controller::WindowId id;
        double period;
        double nextDue = 0.0;
    };
    using Cost = std::function<double(double now, Resolution drawn)>;

    Controller controller;
    std::vector<SimWindow> windows;
    Cost cost;
    double now = 0.0;
    double lateBy = 0.0;
    struct Change {
        double time;
        double from, to;
    };
    std::vector<Change> changes;

    void addWindow(int width, int height, double refreshPeriod = k60Hz, double period = 0.0) {
        windows.push_back(
            {controller.addWindow(refreshPeriod, width, height), std::max(period, refreshPeriod)});
    }

    void runUntil(double end) {
        while (now < end) {
            drawNextFrame();
        }
    }

    void runFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            drawNextFrame();
        }
    }

    void drawNextFrame() {
        SimWindow* next = &windows[0];
        for (SimWindow& window : windows) {
            next = window.nextDue < next->nextDue ? &window : next;
        }
        now = std::max(now, next->nextDue);
        drawFrame(*next);
    }

    void drawFrame(SimWindow& window) {
        const double before = controller.scale();
        const double started = now + lateBy;
        const double spent = cost(started, controller.resolution(window.id));
        controller.frameDrawn(window.id, {window.nextDue, started, started + spent * 0.2,
                                          started + spent, std::nullopt, true});
        now = started + spent;
        window.nextDue = started + window.period;
        if (controller.scale() != before) {
            changes.push_back({now, before, controller.scale()});
        }
    }
};

// A frame that costs `fixed` plus `perPixel` for each pixel drawn, times the load.
Simulation::Cost linearCost(double fixed, double perPixel, const double* load = nullptr) {
    return [=](double, Resolution drawn) {
        return (fixed + perPixel * drawn.width * drawn.height) * (load ? *load : 1.0);
    };
}

// From the first scale (0.5 of 1920x1080, 40 ms a frame when it is all per pixel) the
// overshoot predicts seven steps to reach 70 % of the budget; they are taken at once, after
// the three frames over budget that follow the first frame. A frame that starts late is over
// budget too, however cheap.
TEST(ResolutionController, StepsDownSoonByThePredictedSteps) {
    Simulation sim;
    sim.cost = linearCost(0.0, 0.040 / (960.0 * 540.0));
    sim.addWindow(1920, 1080);
    sim.runFrames(4);
    ASSERT_EQ(sim.changes.size(), 1u);
    EXPECT_NEAR(sim.changes[0].to, 0.5 * std::pow(Controller::kStep, 7), 1e-9);

    Simulation late;
    late.cost = linearCost(0.001, 0.0);
    late.lateBy = 0.9 * k60Hz;
    late.addWindow(1920, 1080);
    late.runFrames(4);
    ASSERT_EQ(late.changes.size(), 1u);
    EXPECT_LT(late.changes[0].to, 0.5);
}

// Three times the load settles small; once it eases, the size grows again one step at a time,
// never twice within a second, and the first step comes within a few seconds.
TEST(ResolutionController, StepsUpOneStepAtMostOnceASecondWhenTheLoadEases) {
    double load = 3.0;
    Simulation sim;
    sim.cost = linearCost(0.003, 0.012 / (1920.0 * 1080.0), &load);
    sim.addWindow(1920, 1080);
    sim.runUntil(20.0);
    const double loaded = sim.controller.scale();
    sim.changes.clear();
    load = 1.0;
    sim.runUntil(60.0);
    ASSERT_FALSE(sim.changes.empty());
    EXPECT_LT(sim.changes[0].time, 20.0 + 5.0);
    EXPECT_GT(sim.controller.scale(), loaded);
    for (size_t i = 0; i < sim.changes.size(); ++i) {
        EXPECT_NEAR(sim.changes[i].to, std::min(1.0, sim.changes[i].from / Controller::kStep), 1e-9)
            << "change " << i;
        if (i > 0) {
            EXPECT_GE(sim.changes[i].time - sim.changes[i - 1].time, 1.0) << "change " << i;
        }
    }
}

// Constant costs whose size that fits falls between two steps: once settled (after 30 s), at
// most one change in the next 30 s, and the size that is kept fits.
TEST(ResolutionController, SettlesWithoutOscillating) {
    struct Case {
        double fixed, perFullFrame;
    };
    const Case cases[] = {{0.0, 0.060},   {0.004, 0.040},  {0.008, 0.012},
                          {0.010, 0.160}, {0.002, 0.0145}, {0.012, 0.003}};
    for (const auto& [fixed, perFullFrame] : cases) {
        Simulation sim;
        sim.cost = linearCost(fixed, perFullFrame / (1920.0 * 1080.0));
        sim.addWindow(1920, 1080);
        sim.runUntil(30.0);
        sim.changes.clear();
        sim.runUntil(60.0);
        EXPECT_LE(sim.changes.size(), 1u) << fixed << " + " << perFullFrame;
        const Resolution drawn = sim.controller.resolution(sim.windows[0].id);
        EXPECT_LE(sim.cost(0.0, drawn), sim.controller.budgetSeconds())
            << fixed << " + " << perFullFrame;
    }
}

// A machine that interrupts some frames, each by several frames' time, moves the size no more
// than constant costs do: a smaller picture would be interrupted as well. Two frames in a row
// of five, or one in three (each followed by a frame that starts late because of it).
TEST(ResolutionController, InterruptedFramesChangeNothing) {
    const auto steady = linearCost(0.002, 0.020 / (1920.0 * 1080.0));
    for (const auto& [every, interrupted] : {std::pair(5, 2), {3, 1}}) {
        Simulation sim;
        int frame = 0;
        sim.cost = [&](double now, Resolution drawn) {
            return steady(now, drawn) + (++frame % every < interrupted ? 0.060 : 0.0);
        };
        sim.addWindow(1920, 1080);
        sim.runUntil(30.0);
        sim.changes.clear();
        sim.runUntil(60.0);
        EXPECT_LE(sim.changes.size(), 1u) << interrupted << " in " << every;
        const Resolution drawn = sim.controller.resolution(sim.windows[0].id);
        EXPECT_LE(steady(0.0, drawn), sim.controller.budgetSeconds());
        EXPECT_GT(steady(0.0, resolutionAt(sim.controller.scale() / Controller::kStep, 1920, 1080)),
                  0.75 * sim.controller.budgetSeconds())
            << interrupted << " in " << every << ": a step bigger would fit with room to spare";
    }
}

// Cheap frames reach the full size (drawn straight into the window); frames whose fixed part
// alone is over budget stop at the floor: an eighth of the edge, or 64 rows.
TEST(ResolutionController, KeepsBetweenTheFloorAndTheFullSize) {
    struct Case {
        double fixed;
        int width, height;
        Resolution expected;
    };
    const Case cases[] = {{0.001, 1920, 1080, {1920, 1080, true}},
                          {0.050, 1920, 1080, {240, 135, false}},
                          {0.050, 640, 360, {114, 64, false}},
                          {0.050, 96, 54, {96, 54, true}}};
    for (const auto& [fixed, width, height, expected] : cases) {
        Simulation sim;
        sim.cost = linearCost(fixed, 1e-12);
        sim.addWindow(width, height);
        sim.runUntil(40.0);
        EXPECT_EQ(sim.controller.resolution(sim.windows[0].id), expected) << fixed;
    }
}

// Two monitors, 60 and 75 Hz: their frames together fit in the shorter period, which one window
// alone of the same cost would not need.
TEST(ResolutionController, WindowsShareOneBudget) {
    const auto cost = linearCost(0.002, 0.030 / (1920.0 * 1080.0));
    Simulation alone;
    alone.cost = cost;
    alone.addWindow(1920, 1080);
    alone.runUntil(40.0);

    Simulation two;
    two.cost = cost;
    two.addWindow(1920, 1080, k60Hz);
    two.addWindow(1920, 1080, 1.0 / 75.0);
    two.runUntil(40.0);
    EXPECT_NEAR(two.controller.budgetSeconds(), Controller::kBudgetShare / 75.0, 1e-12);
    const Resolution first = two.controller.resolution(two.windows[0].id);
    const Resolution second = two.controller.resolution(two.windows[1].id);
    EXPECT_LE(two.cost(0.0, first) + two.cost(0.0, second), two.controller.budgetSeconds());
    EXPECT_LT(two.controller.scale(), alone.controller.scale());
}

// The delay only thins frames: the same costs at 10 frames a second give the same size as at
// the monitor's rate.
TEST(ResolutionController, DelayDoesNotChangeTheSize) {
    for (const double fixed : {0.002, 0.006}) {
        Simulation paced;
        paced.cost = linearCost(fixed, 0.030 / (1920.0 * 1080.0));
        paced.addWindow(1920, 1080);
        paced.runUntil(60.0);
        Simulation delayed;
        delayed.cost = paced.cost;
        delayed.addWindow(1920, 1080, k60Hz, 0.1);
        delayed.runUntil(60.0);
        EXPECT_EQ(delayed.controller.resolution(delayed.windows[0].id),
                  paced.controller.resolution(paced.windows[0].id))
            << fixed;
    }
}

// After a blank the last size that fitted comes back; after a resize its drawn pixels, spread
// over the new window. Neither starts from full size, nor does the first start.
TEST(ResolutionController, RestartsFromTheLastSizeThatFitted) {
    Simulation sim;
    sim.cost = linearCost(0.002, 0.030 / (1920.0 * 1080.0));
    sim.addWindow(1920, 1080);
    EXPECT_EQ(sim.controller.scale(), Controller::kFirstScale);
    sim.runUntil(40.0);
    const Resolution fitted = sim.controller.resolution(sim.windows[0].id);
    ASSERT_FALSE(fitted.full);

    sim.cost = linearCost(0.5, 0.0); // frames too slow to fit: the fitted size is not forgotten
    sim.runUntil(41.0);
    sim.controller.restart();
    EXPECT_EQ(sim.controller.resolution(sim.windows[0].id), fitted);

    sim.controller.resizeWindow(sim.windows[0].id, 1280, 720);
    const Resolution resized = sim.controller.resolution(sim.windows[0].id);
    EXPECT_NEAR(resized.width * resized.height, fitted.width * fitted.height,
                0.01 * fitted.width * fitted.height);
    EXPECT_FALSE(resized.full);
}

// Costs of nothing, absurd costs, times out of order, and a timer query that never answers
// (the simulation never has one): the size stays, and nothing breaks.
TEST(ResolutionController, KeepsItsSizeOnTimesThatMakeNoSense) {
    Simulation sim;
    sim.cost = linearCost(0.002, 0.030 / (1920.0 * 1080.0));
    sim.addWindow(1920, 1080);
    sim.runUntil(40.0);
    const double settled = sim.controller.scale();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const FrameTimes nonsense[] = {{40.0, 40.0, 40.0, 40.0, std::nullopt, true},
                                   {40.0, 40.0, 4e9, 4e9, std::nullopt, true},
                                   {40.0, 40.0, 39.0, 39.5, std::nullopt, true},
                                   {40.0, 40.0, nan, nan, std::nullopt, true},
                                   {40.0, 40.0, inf, inf, 0.0, false},
                                   {40.0, 40.0, 40.001, 40.01, std::nullopt, false}};
    for (int repeat = 0; repeat < 100; ++repeat) {
        for (const FrameTimes& times : nonsense) {
            sim.controller.frameDrawn(sim.windows[0].id, times);
        }
    }
    EXPECT_EQ(sim.controller.scale(), settled);
}

TEST(TextureLevels, ChainStopsAtTwoByTwo) {
    const int cases[][2] = {{2048, 11}, {1024, 10}, {512, 9}, {256, 8}, {128, 7}, {64, 6},
                            {32, 5},    {16, 4},    {8, 3},   {4, 2},   {2, 1},   {1, 1}};
    for (const auto& [size, levels] : cases) {
        EXPECT_EQ(textureLevels(size), levels) << size;
    }
}

} // namespace
