#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "app/frame_report.h"

// The loop on a scripted clock, with windows that only count their frames and a display state
// that goes off when the script says: no display here can be switched off, and neither X
// without DPMS nor Wine can report one that is. The fake state stands for the DPMS and the
// Windows display-off paths alike.
namespace {

struct Script {
    double now = 0.0;
    double drawSeconds = 0.001; // far faster than any monitor
    double endAt = 3.0;
    double offFrom = std::numeric_limits<double>::infinity();
    double offUntil = std::numeric_limits<double>::infinity();
};

class ScriptedDisplay final : public platform::DisplayState {
  public:
    explicit ScriptedDisplay(const Script& script) : script_(script) {}
    bool canBeSeen() override {
        ++looks;
        return script_.now < script_.offFrom || script_.now >= script_.offUntil;
    }
    int looks = 0;

  private:
    const Script& script_;
};

class CountingWindows final : public FrameLoopWindows {
  public:
    CountingWindows(Script& script, std::vector<double> periods) : script_(script) {
        for (const double period : periods) {
            windows_.push_back({period, 0.0, {}});
        }
    }

    void drawDueFrames(double now) override {
        for (Window& window : windows_) {
            if (now >= window.nextDue) {
                window.frameTimes.push_back(script_.now);
                script_.now += script_.drawSeconds;
                window.nextDue = now + window.period;
            }
        }
    }
    double nextFrameDue() const override {
        double due = std::numeric_limits<double>::infinity();
        for (const Window& window : windows_) {
            due = std::min(due, window.nextDue);
        }
        return due;
    }
    // Waiting takes the whole time (no event comes early); a poll takes a little.
    void handleEvents(double seconds) override {
        ++eventPasses;
        script_.now += seconds > 0.0 ? seconds : 0.0001;
    }
    bool endRequested() const override { return script_.now >= script_.endAt; }
    void restartMeasurements() override { restarts.push_back(script_.now); }
    std::vector<long> frameCounts() const override {
        std::vector<long> counts;
        for (const Window& window : windows_) {
            counts.push_back(static_cast<long>(window.frameTimes.size()));
        }
        return counts;
    }

    const std::vector<double>& frameTimes(size_t window) const {
        return windows_.at(window).frameTimes;
    }
    long framesBetween(size_t window, double from, double to) const {
        const auto& times = frameTimes(window);
        return std::count_if(times.begin(), times.end(),
                             [&](double t) { return t >= from && t < to; });
    }

    std::vector<double> restarts;
    int eventPasses = 0;

  private:
    struct Window {
        double period;
        double nextDue;
        std::vector<double> frameTimes;
    };
    Script& script_;
    std::vector<Window> windows_;
};

void run(Script& script, CountingWindows& windows, ScriptedDisplay& display,
         std::FILE* reportTo = nullptr) {
    FrameReport report(reportTo != nullptr, reportTo);
    FrameLoop(
        windows, display, [&script] { return script.now; }, report)
        .run();
}

TEST(FrameLoop, DrawsEachWindowNoFasterThanItsMonitor) {
    Script script;
    CountingWindows windows(script, {1.0 / 60, 1.0 / 30});
    ScriptedDisplay display(script);
    run(script, windows, display);
    EXPECT_LE(windows.frameTimes(0).size(), 3u * 60u + 1u);
    EXPECT_GE(windows.frameTimes(0).size(), 3u * 60u - 2u);
    EXPECT_LE(windows.frameTimes(1).size(), 3u * 30u + 1u);
    EXPECT_GE(windows.frameTimes(1).size(), 3u * 30u - 2u);
}

// A frame that takes longer than a refresh is followed by the next one at once.
TEST(FrameLoop, SlowFramesAreNotHeldBack) {
    Script script;
    script.drawSeconds = 0.1;
    CountingWindows windows(script, {1.0 / 60});
    ScriptedDisplay display(script);
    run(script, windows, display);
    EXPECT_GE(windows.frameTimes(0).size(), 29u);
}

TEST(FrameLoop, DrawsNothingWhileTheDisplayIsOffAndLooksAFewTimesASecond) {
    Script script;
    script.endAt = 5.0;
    script.offFrom = 1.0;
    script.offUntil = 3.0;
    CountingWindows windows(script, {1.0 / 60, 1.0 / 60});
    ScriptedDisplay display(script);
    run(script, windows, display);
    for (size_t window = 0; window < 2; ++window) {
        EXPECT_EQ(windows.framesBetween(window, 1.0 + 1.0 / 60, 3.0), 0) << "window " << window;
        EXPECT_GT(windows.framesBetween(window, 3.0, 3.0 + FrameLoop::kBlankedCheckSeconds), 0);
        EXPECT_GE(windows.framesBetween(window, 3.0, 5.0), 2 * 60 - 2 - 15);
    }
    // About four looks a second while off, one per frame otherwise.
    EXPECT_LE(display.looks, 4 * 60 + 2 * 4 + 4);
}

// Time spent blanked is no frame period: the measurement starts again with the first frame
// drawn after it, and only then.
TEST(FrameLoop, MeasuresAfreshWhenDrawingResumes) {
    Script script;
    script.endAt = 5.0;
    script.offFrom = 1.0;
    script.offUntil = 3.0;
    CountingWindows windows(script, {1.0 / 60});
    ScriptedDisplay display(script);
    run(script, windows, display);
    ASSERT_EQ(windows.restarts.size(), 2u);
    EXPECT_EQ(windows.restarts[0], 0.0);
    EXPECT_GE(windows.restarts[1], 3.0);
    EXPECT_LT(windows.restarts[1], 3.0 + FrameLoop::kBlankedCheckSeconds + 0.01);
}

TEST(FrameLoop, StartedWhileBlankedMeasuresFromTheFirstFrame) {
    Script script;
    script.offFrom = 0.0;
    script.offUntil = 2.0;
    CountingWindows windows(script, {1.0 / 60});
    ScriptedDisplay display(script);
    run(script, windows, display);
    ASSERT_EQ(windows.restarts.size(), 1u);
    ASSERT_FALSE(windows.frameTimes(0).empty());
    EXPECT_EQ(windows.restarts[0], windows.frameTimes(0).front());
    EXPECT_GE(windows.restarts[0], 2.0);
}

// An end seen while waiting lets no further frame be drawn.
TEST(FrameLoop, EndsWithoutAnotherFrame) {
    Script script;
    script.endAt = 0.5;
    CountingWindows windows(script, {1.0 / 60});
    ScriptedDisplay display(script);
    run(script, windows, display);
    EXPECT_LT(windows.frameTimes(0).back(), 0.5);
    EXPECT_LT(script.now, 0.5 + 1.0 / 60 + 0.001);
}

std::vector<std::string> linesOf(std::FILE* file) {
    std::rewind(file);
    std::vector<std::string> lines;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, file)) {
        lines.emplace_back(buffer);
    }
    return lines;
}

TEST(FrameReport, WritesTheClockAndEachWindowsCountAboutOnceASecond) {
    EXPECT_EQ(FrameReport::line(12.3456, {120, 7}), "frames 12.346 120 7");
    EXPECT_EQ(FrameReport::line(0.0, {}), "frames 0.000");

    Script script;
    script.endAt = 5.0;
    script.offFrom = 2.0;
    script.offUntil = 4.0;
    CountingWindows windows(script, {1.0 / 60});
    ScriptedDisplay display(script);
    std::FILE* report = std::tmpfile();
    ASSERT_NE(report, nullptr);
    run(script, windows, display, report);
    const std::vector<std::string> lines = linesOf(report);
    std::fclose(report);
    ASSERT_GE(lines.size(), 5u);
    ASSERT_LE(lines.size(), 6u);
    double lastClock = -1.0;
    long frames2s = -1;
    for (const std::string& line : lines) {
        double clock = 0.0;
        long count = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "frames %lf %ld", &clock, &count), 2) << line;
        EXPECT_GE(clock - lastClock, 0.999); // three decimals
        lastClock = clock;
        if (clock >= 2.3 && clock < 4.0) {
            EXPECT_TRUE(frames2s < 0 || frames2s == count) << "frames drawn while off: " << line;
            frames2s = count;
        }
    }
}

} // namespace
