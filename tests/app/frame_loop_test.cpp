#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/frame_loop.h"
#include "app/frame_report.h"

// The shipped loop on a scripted clock, with windows that only note when they draw and a display
// state that goes off when the script says: no display here can be switched off, and neither X
// without DPMS nor Wine can report one that is. The fake state stands for the DPMS and the
// Windows display-off paths alike. Monitors come and go as the script says, inside the handling
// of events as GLFW's monitor callback makes them do.
namespace {

// Times are seconds after the script's start, which is the clock's first reading.
struct Script {
    double start = 0.0;
    double now = 0.0;
    double drawSeconds = 0.001; // far faster than any monitor
    double endAt = 3.0;
    double offFrom = std::numeric_limits<double>::infinity();
    double offUntil = std::numeric_limits<double>::infinity();

    double elapsed() const { return now - start; }
};

class ScriptedDisplay final : public platform::DisplayState {
  public:
    explicit ScriptedDisplay(const Script& script) : script_(script) {}
    bool canBeSeen() override {
        ++looks;
        return script_.elapsed() < script_.offFrom || script_.elapsed() >= script_.offUntil;
    }
    int looks = 0;

  private:
    const Script& script_;
};

// Each window draws its first frames at full size, then smaller, then at full size again, as a
// window whose resolution follows the machine may.
struct ScriptedWindow final : PacedWindow {
    explicit ScriptedWindow(double refreshPeriod) : period(refreshPeriod) {}
    double period;
    // A compositor's frame callback, this long after each frame began (infinity: never);
    // nothing: the window is always ready, as a GLFW window is.
    std::optional<double> callbackAfter;
    double readyAt = 0.0;           // elapsed seconds at which the callback comes
    std::vector<double> frameTimes; // elapsed seconds at the start of each drawing
    // How long after the frame could start, at its due time or once the window was ready, each
    // drawing began.
    std::vector<double> lateness;
    long shown = 0;
};

Resolution scriptedResolution(size_t framesDrawn) {
    return framesDrawn > 30 && framesDrawn <= 60 ? Resolution{960, 540, false}
                                                 : Resolution{1920, 1080, true};
}

// A monitor plugged in (a window of that refresh period opens) or unplugged (the window that
// opened `window`-th, counting from 0, closes) once the script has run `at` seconds.
struct MonitorChange {
    double at;
    double plugInPeriod = 0.0; // 0: unplug
    size_t window = 0;
};

class ScriptedWindows final : public FrameLoopWindows {
  public:
    ScriptedWindows(Script& script, const std::vector<double>& periods,
                    std::vector<MonitorChange> changes = {})
        : script_(script), changes_(std::move(changes)) {
        for (const double period : periods) {
            open(period);
        }
    }

    std::vector<PacedWindow*> pacedWindows() override { return {open_.begin(), open_.end()}; }
    double refreshPeriod(const PacedWindow& window) const override {
        return static_cast<const ScriptedWindow&>(window).period;
    }
    void drawFrame(PacedWindow& paced) override {
        auto& window = static_cast<ScriptedWindow&>(paced);
        window.frameTimes.push_back(script_.elapsed());
        window.lateness.push_back(script_.now - std::max(window.nextFrameDue, window.readySince));
        script_.now += script_.drawSeconds;
    }
    void showFrame(PacedWindow& paced) override {
        auto& window = static_cast<ScriptedWindow&>(paced);
        ++window.shown;
        if (window.callbackAfter) {
            window.readyAt = window.frameTimes.back() + *window.callbackAfter;
        }
    }
    bool readyForFrame(const PacedWindow& paced) const override {
        return script_.elapsed() >= static_cast<const ScriptedWindow&>(paced).readyAt;
    }
    Resolution drawnResolution(const PacedWindow& paced) const override {
        return scriptedResolution(static_cast<const ScriptedWindow&>(paced).frameTimes.size());
    }
    // Waiting takes the whole time unless a frame callback comes first; a poll takes a little.
    void handleEvents(double seconds) override {
        eventTimes.push_back(script_.elapsed());
        script_.now += seconds > 0.0 ? std::min(seconds, untilNextCallback()) : 0.0001;
        applyMonitorChanges();
    }
    bool endRequested() const override { return script_.elapsed() >= script_.endAt; }
    void restartMeasurements() override { restarts.push_back(script_.elapsed()); }

    void setCallbacks(size_t number, double after) {
        everyWindow_.at(number)->callbackAfter = after;
    }

    // Every window that was ever open, in the order they opened.
    const ScriptedWindow& window(size_t number) const { return *everyWindow_.at(number); }
    size_t windowCount() const { return everyWindow_.size(); }
    long framesBetween(size_t number, double from, double to) const {
        const auto& times = window(number).frameTimes;
        return std::count_if(times.begin(), times.end(),
                             [&](double t) { return t >= from && t < to; });
    }

    std::vector<double> restarts;
    std::vector<double> eventTimes;

  private:
    double untilNextCallback() const {
        double until = std::numeric_limits<double>::infinity();
        for (const ScriptedWindow* window : open_) {
            if (window->readyAt > script_.elapsed()) {
                until = std::min(until, window->readyAt - script_.elapsed());
            }
        }
        return until;
    }

    void open(double period) {
        everyWindow_.push_back(std::make_unique<ScriptedWindow>(period));
        open_.push_back(everyWindow_.back().get());
    }

    void applyMonitorChanges() {
        while (!changes_.empty() && script_.elapsed() >= changes_.front().at) {
            const MonitorChange change = changes_.front();
            changes_.erase(changes_.begin());
            if (change.plugInPeriod > 0.0) {
                open(change.plugInPeriod);
            } else {
                std::erase(open_, everyWindow_.at(change.window).get());
            }
        }
    }

    Script& script_;
    std::vector<MonitorChange> changes_;
    std::vector<std::unique_ptr<ScriptedWindow>> everyWindow_;
    std::vector<ScriptedWindow*> open_;
};

void run(Script& script, ScriptedWindows& windows, ScriptedDisplay& display,
         std::FILE* reportTo = nullptr, double delaySeconds = 0.0) {
    FrameReport report(reportTo != nullptr, reportTo);
    FrameLoop(
        windows, display, [&script] { return script.now; }, report, delaySeconds)
        .run();
}

TEST(FrameLoop, DrawsEachWindowNoFasterThanItsMonitor) {
    Script script;
    ScriptedWindows windows(script, {1.0 / 60, 1.0 / 30});
    ScriptedDisplay display(script);
    run(script, windows, display);
    EXPECT_LE(windows.window(0).frameTimes.size(), 3u * 60u + 1u);
    EXPECT_GE(windows.window(0).frameTimes.size(), 3u * 60u - 2u);
    EXPECT_LE(windows.window(1).frameTimes.size(), 3u * 30u + 1u);
    EXPECT_GE(windows.window(1).frameTimes.size(), 3u * 30u - 2u);
    for (size_t number = 0; number < 2; ++number) {
        EXPECT_EQ(windows.window(number).shown,
                  static_cast<long>(windows.window(number).frameTimes.size()));
    }
}

// A frame that takes longer than a refresh is followed by the next one at once.
TEST(FrameLoop, SlowFramesAreNotHeldBack) {
    Script script;
    script.drawSeconds = 0.1;
    ScriptedWindows windows(script, {1.0 / 60});
    ScriptedDisplay display(script);
    run(script, windows, display);
    EXPECT_GE(windows.window(0).frameTimes.size(), 29u);
}

// A monitor plugged in gets its first frame in the next step and is paced from there; one that
// is unplugged draws no more, and the others go on at their own rates.
TEST(FrameLoop, WindowsThatComeAndGoArePacedAsTheyAre) {
    Script script;
    ScriptedWindows windows(script, {1.0 / 60, 1.0 / 30},
                            {{1.0, 1.0 / 50}, {2.0, 0.0, 0}, {2.5, 0.0, 2}});
    ScriptedDisplay display(script);
    run(script, windows, display);
    EXPECT_NEAR(windows.window(0).frameTimes.back(), 2.0, 1.0 / 60 + 0.002);
    EXPECT_NEAR(windows.framesBetween(1, 0.0, 3.0), 90, 1);
    ASSERT_FALSE(windows.window(2).frameTimes.empty());
    EXPECT_LT(windows.window(2).frameTimes.front(), 1.0 + 0.002);
    EXPECT_NEAR(windows.framesBetween(2, 1.0, 2.5), 75, 1);
    EXPECT_EQ(windows.framesBetween(2, 2.5 + 0.002, 3.0), 0);
}

// With a delay each window draws at the longer of its refresh period and the delay: a delay
// shorter than the refresh changes nothing, and steps that draw a window never start closer
// than that (a window's drawing starts after that of the windows before it in the step).
struct DelayCase {
    double delaySeconds;
    std::vector<double> periods;
    std::vector<double> framesPerSecond; // each window's
};

const DelayCase kDelayCases[] = {
    {0.0, {1.0 / 60}, {60}},
    {0.005, {1.0 / 60}, {60}},
    {0.1, {1.0 / 60, 1.0 / 30}, {10, 10}},
    {1.0 / 40, {1.0 / 60, 1.0 / 30}, {40, 30}},
    {1.0, {1.0 / 60}, {1}},
};

TEST(FrameLoop, PacesEachWindowAtTheLongerOfItsRefreshAndTheDelay) {
    for (const DelayCase& delayCase : kDelayCases) {
        Script script;
        ScriptedWindows windows(script, delayCase.periods);
        ScriptedDisplay display(script);
        run(script, windows, display, nullptr, delayCase.delaySeconds);
        for (size_t number = 0; number < delayCase.periods.size(); ++number) {
            const auto& times = windows.window(number).frameTimes;
            const double expected = 3.0 * delayCase.framesPerSecond[number];
            EXPECT_LE(times.size(), expected + 1) << delayCase.delaySeconds << ", " << number;
            EXPECT_GE(times.size(), expected - 2) << delayCase.delaySeconds << ", " << number;
            const double period = std::max(delayCase.periods[number], delayCase.delaySeconds);
            for (size_t frame = 1; frame < times.size(); ++frame) {
                ASSERT_GE(times[frame] - times[frame - 1],
                          period - script.drawSeconds * number - 1e-9)
                    << delayCase.delaySeconds << ", window " << number << ", frame " << frame;
            }
        }
    }
}

// A window whose compositor never asks for another frame draws one and no more, and sets the
// loop no deadline: the loop only looks a few times a second, while the other windows go on at
// their monitors' rates.
TEST(FrameLoop, DrawsNoWindowWhoseCompositorHasNotAskedForAFrame) {
    Script script;
    ScriptedWindows windows(script, {1.0 / 60, 1.0 / 60});
    windows.setCallbacks(0, std::numeric_limits<double>::infinity());
    windows.setCallbacks(1, 1.0 / 60);
    ScriptedDisplay display(script);
    run(script, windows, display);
    EXPECT_EQ(windows.window(0).frameTimes.size(), 1u);
    EXPECT_EQ(windows.window(0).shown, 1);
    EXPECT_NEAR(windows.window(1).frameTimes.size(), 3 * 60, 3);

    Script alone;
    ScriptedWindows stalled(alone, {1.0 / 60});
    stalled.setCallbacks(0, std::numeric_limits<double>::infinity());
    ScriptedDisplay aloneDisplay(alone);
    run(alone, stalled, aloneDisplay);
    EXPECT_EQ(stalled.window(0).frameTimes.size(), 1u);
    EXPECT_LE(stalled.eventTimes.size(), 2 * 3.0 / FrameLoop::kBlankedCheckSeconds + 4);
}

// A window is drawn as soon as its compositor asks for a frame that is due, however late that
// comes; with a delay, at the later of the two. A frame cannot start before the compositor asks
// for it, so the wait for a late callback makes no frame late: a compositor that stalls leaves
// the drawn size to what the frames themselves cost.
TEST(FrameLoop, DrawsWhenTheCompositorAsksAndCountsItsStallAsNoLateness) {
    struct Case {
        double callbackAfter;
        double delay;
        double framesPerSecond;
    };
    const Case cases[] = {
        {1.0 / 60, 0.0, 60}, {0.2, 0.0, 5}, {0.2, 0.1, 5}, {0.05, 0.1, 10}, {1.0, 0.0, 1}};
    for (const Case& testCase : cases) {
        Script script;
        script.endAt = 12.0;
        ScriptedWindows windows(script, {1.0 / 60});
        windows.setCallbacks(0, testCase.callbackAfter);
        ScriptedDisplay display(script);
        run(script, windows, display, nullptr, testCase.delay);
        const ScriptedWindow& window = windows.window(0);
        const double expected = script.endAt * testCase.framesPerSecond;
        EXPECT_NEAR(window.frameTimes.size(), expected, expected * 0.02 + 1)
            << testCase.callbackAfter << ", " << testCase.delay;
        for (const double lateness : window.lateness) {
            ASSERT_LT(lateness, 0.001) << testCase.callbackAfter << ", delay " << testCase.delay;
        }
    }
}

// The clock of a saver that has run for days has the precision it had at its start: the same
// frames fall at the same times after the start, whatever the reading at the start was. (The
// refresh rates are ones whose frames never fall due together within the run: frames due within
// a rounding of each other may be drawn in one step or in two.)
struct ShiftCase {
    const char* name;
    std::vector<double> periods;
    std::vector<MonitorChange> changes;
};

const ShiftCase kShiftCases[] = {
    {"one window", {1.0 / 60}, {}},
    {"two refresh rates", {1.0 / 60, 1.0 / 59.94}, {}},
    {"one added, one removed", {1.0 / 60, 1.0 / 59.94}, {{0.7, 1.0 / 143.98}, {1.9, 0.0, 1}}},
};

std::vector<std::vector<double>> frameTimesStartingAt(double start, const ShiftCase& shiftCase) {
    Script script;
    script.start = start;
    script.now = start;
    script.endAt = 2.995; // no frame falls due right at the end
    ScriptedWindows windows(script, shiftCase.periods, shiftCase.changes);
    ScriptedDisplay display(script);
    run(script, windows, display);
    std::vector<std::vector<double>> times;
    for (size_t number = 0; number < windows.windowCount(); ++number) {
        times.push_back(windows.window(number).frameTimes);
    }
    return times;
}

TEST(FrameLoop, PacesAfterElevenDaysAsAtTheStart) {
    for (const ShiftCase& shiftCase : kShiftCases) {
        const auto fromZero = frameTimesStartingAt(0.0, shiftCase);
        const auto fromDays = frameTimesStartingAt(1'000'000.0, shiftCase);
        ASSERT_EQ(fromDays.size(), fromZero.size()) << shiftCase.name;
        for (size_t number = 0; number < fromZero.size(); ++number) {
            const auto& expected = fromZero[number];
            const auto& actual = fromDays[number];
            ASSERT_EQ(actual.size(), expected.size()) << shiftCase.name << ", window " << number;
            EXPECT_GT(expected.size(), 50u) << shiftCase.name << ", window " << number;
            for (size_t frame = 0; frame < expected.size(); ++frame) {
                ASSERT_NEAR(actual[frame], expected[frame], 1e-6)
                    << shiftCase.name << ", window " << number << ", frame " << frame;
            }
        }
    }
}

TEST(FrameLoop, DrawsNothingWhileTheDisplayIsOffAndLooksAFewTimesASecond) {
    Script script;
    script.endAt = 5.0;
    script.offFrom = 1.0;
    script.offUntil = 3.0;
    ScriptedWindows windows(script, {1.0 / 60, 1.0 / 60});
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

// With every monitor unplugged there is nothing to draw, but the loop still handles events a
// few times a second: a monitor plugged in again is drawn on.
TEST(FrameLoop, GoesOnWithNoWindowAtAll) {
    Script script;
    ScriptedWindows windows(script, {1.0 / 60}, {{1.0, 0.0, 0}, {2.0, 1.0 / 60}});
    ScriptedDisplay display(script);
    run(script, windows, display);
    EXPECT_EQ(windows.framesBetween(0, 1.0 + 0.002, 3.0), 0);
    ASSERT_FALSE(windows.window(1).frameTimes.empty());
    EXPECT_LT(windows.window(1).frameTimes.front(), 2.0 + FrameLoop::kBlankedCheckSeconds + 0.002);
    EXPECT_GE(windows.framesBetween(1, 2.0, 3.0), 60 - 16);
    const auto& passes = windows.eventTimes;
    EXPECT_LE(
        std::count_if(passes.begin(), passes.end(), [](double t) { return t > 1.1 && t < 1.9; }),
        2 * 4 + 2)
        << "two passes a step, four steps a second";
}

// Time spent blanked is no frame period: the measurement starts again with the first frame
// drawn after it, and only then.
TEST(FrameLoop, MeasuresAfreshWhenDrawingResumes) {
    Script script;
    script.endAt = 5.0;
    script.offFrom = 1.0;
    script.offUntil = 3.0;
    ScriptedWindows windows(script, {1.0 / 60});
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
    ScriptedWindows windows(script, {1.0 / 60});
    ScriptedDisplay display(script);
    run(script, windows, display);
    ASSERT_EQ(windows.restarts.size(), 1u);
    ASSERT_FALSE(windows.window(0).frameTimes.empty());
    EXPECT_EQ(windows.restarts[0], windows.window(0).frameTimes.front());
    EXPECT_GE(windows.restarts[0], 2.0);
}

// An end seen while waiting lets no further frame be drawn.
TEST(FrameLoop, EndsWithoutAnotherFrame) {
    Script script;
    script.endAt = 0.5;
    ScriptedWindows windows(script, {1.0 / 60});
    ScriptedDisplay display(script);
    run(script, windows, display);
    EXPECT_LT(windows.window(0).frameTimes.back(), 0.5);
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
    EXPECT_EQ(FrameReport::line(1'000'000.0 + 1.0 / 120, {1}), "frames 1000000.008 1");
    EXPECT_EQ(FrameReport::line(5.0, {std::int64_t{1} << 40}), "frames 5.000 1099511627776");
    EXPECT_EQ(FrameReport::resolutionLine(0, {1920, 1080, true}), "resolution 0 full");
    EXPECT_EQ(FrameReport::resolutionLine(2, {1152, 648, false}), "resolution 2 1152x648");

    Script script;
    script.endAt = 5.0;
    script.offFrom = 2.0;
    script.offUntil = 4.0;
    ScriptedWindows windows(script, {1.0 / 60});
    ScriptedDisplay display(script);
    std::FILE* report = std::tmpfile();
    ASSERT_NE(report, nullptr);
    run(script, windows, display, report);
    std::vector<std::string> lines = linesOf(report);
    std::fclose(report);
    // A resolution line at the first frame and at each change of the drawn size.
    ASSERT_EQ(std::erase(lines, "resolution 0 full\n"), 2u);
    ASSERT_EQ(std::erase(lines, "resolution 0 960x540\n"), 1u);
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

namespace {

// Each window's drawn size is reported at its first frame and whenever it changes, with the
// window's place in the frame counts: here the 50 Hz window (second) changes later than the
// 60 Hz one, and a window plugged in later takes the third place.
TEST(FrameReport, WritesEachWindowsResolutionWhenItChanges) {
    Script script;
    ScriptedWindows windows(script, {1.0 / 60, 1.0 / 50}, {{1.5, 1.0 / 60}});
    ScriptedDisplay display(script);
    std::FILE* report = std::tmpfile();
    ASSERT_NE(report, nullptr);
    run(script, windows, display, report);
    std::vector<std::string> resolutionLines;
    for (const std::string& line : linesOf(report)) {
        if (line.starts_with("resolution")) {
            resolutionLines.push_back(line);
        }
    }
    std::fclose(report);
    EXPECT_EQ(resolutionLines,
              (std::vector<std::string>{
                  "resolution 0 full\n", "resolution 1 full\n", "resolution 0 960x540\n",
                  "resolution 1 960x540\n", "resolution 0 full\n", "resolution 1 full\n",
                  "resolution 2 full\n", "resolution 2 960x540\n", "resolution 2 full\n"}));
}

} // namespace
