#include "render/resolution.h"

#include <algorithm>
#include <cmath>

namespace {

// Fewest rows of a reduced picture, and the share of the edge below which it never goes.
constexpr int kFewestRows = 64;
constexpr double kSmallestShare = 1.0 / 8.0;

// A timer query whose answer is less than this share of the whole frame measured nothing useful
// (a software renderer's answers the drawing calls, not the drawing: 0.06 ms of a 48 ms frame).
constexpr double kPlausibleGpuShare = 0.01;
// A frame that took longer than this was not drawn, whatever the clock says (a suspended
// machine, a clock that jumped).
constexpr double kAbsurdCostSeconds = 10.0;
// What a late frame counts as at least: just over the budget.
constexpr double kLateCostShare = 1.01;

// Frames over budget in a row before the size steps down: one slow frame is no trend.
constexpr int kFramesOverBeforeDown = 3;
// What a size costs is the median of a few frames or more: a frame that the machine interrupted
// says nothing of what a frame of this size costs, and a smaller one would be interrupted too.
constexpr size_t kFramesInMedian = 5;
// The first frame after a change pays for it; it says nothing about the new size.
constexpr int kFramesSkippedAfterChange = 1;
// Frames measured at a size before it serves as one point of the line that gives the fixed cost.
constexpr size_t kFramesForFixedCost = 10;
// Frames whose costs are kept: a second at 60 Hz.
constexpr size_t kFramesKept = 60;
// A step down aims at this share of the budget, a step up needs the bigger size predicted under
// this one: the gap between them and the budget keeps a size that fits from being left for one
// that does not, and back.
constexpr double kDownTarget = 0.7;
constexpr double kUpMargin = 0.75;
// Every change starts the measurement afresh, so steps up are at least this far apart.
constexpr double kSecondsFittingBeforeUp = 2.0;
// A size over budget this soon after a step up to it, or any bigger one, is not tried again for
// a while.
constexpr double kSecondsTooSoonAfterUp = 5.0;
constexpr double kSecondsBeforeRetry = 30.0;

double median(const std::vector<double>& values, size_t last) {
    std::vector<double> recent(
        values.end() - static_cast<std::ptrdiff_t>(std::min(last, values.size())), values.end());
    const auto middle = recent.begin() + static_cast<std::ptrdiff_t>(recent.size() / 2);
    std::nth_element(recent.begin(), middle, recent.end());
    return *middle;
}

} // namespace

double smallestScale(int windowHeight) {
    if (windowHeight <= kFewestRows) {
        return 1.0;
    }
    return std::max(kSmallestShare, static_cast<double>(kFewestRows) / windowHeight);
}

Resolution resolutionAt(double scale, int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) {
        return {windowWidth, windowHeight, true};
    }
    const double shown = std::clamp(scale, smallestScale(windowHeight), 1.0);
    const int height =
        std::clamp(static_cast<int>(std::lround(shown * windowHeight)), 1, windowHeight);
    const double width = static_cast<double>(height) * windowWidth / windowHeight;
    const int roundedWidth = std::clamp(static_cast<int>(std::lround(width)), 1, windowWidth);
    return {roundedWidth, height, roundedWidth == windowWidth && height == windowHeight};
}

bool isSoftwareRenderer(std::string_view rendererName) {
    for (const std::string_view software :
         {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "GDI Generic"}) {
        if (rendererName.find(software) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

std::optional<double> frameCost(const FrameTimes& times) {
    const double drawing = times.drawn - times.started;
    const double whole = times.shown - times.started;
    if (!std::isfinite(drawing) || !std::isfinite(whole) || drawing < 0.0 || whole < drawing) {
        return std::nullopt;
    }
    double cost = whole;
    if (!times.softwareRenderer) {
        const bool plausibleGpu = times.gpuSeconds && std::isfinite(*times.gpuSeconds) &&
                                  *times.gpuSeconds >= kPlausibleGpuShare * whole;
        cost = plausibleGpu ? std::max(drawing, *times.gpuSeconds) : drawing;
    }
    if (cost <= 0.0 || cost > kAbsurdCostSeconds) {
        return std::nullopt;
    }
    return cost;
}

ResolutionController::WindowId ResolutionController::addWindow(double refreshPeriod, int width,
                                                               int height) {
    const WindowId id = nextId_++;
    windows_[id] = Window{refreshPeriod, width, height, {}, 0.0, 0};
    startAfresh();
    return id;
}

void ResolutionController::removeWindow(WindowId window) {
    windows_.erase(window);
    startAfresh();
}

void ResolutionController::resizeWindow(WindowId window, int width, int height) {
    Window& record = windows_.at(window);
    if (record.width == width && record.height == height) {
        return;
    }
    record.width = width;
    record.height = height;
    startAfresh();
}

void ResolutionController::restart() {
    startAfresh();
}

// The drawn pixels of the last size that fitted, spread over the windows' pixels now.
void ResolutionController::startAfresh() {
    if (pixelsFitted_ && drawnPixels(1.0) > 0.0) {
        scale_ = std::sqrt(*pixelsFitted_ / drawnPixels(1.0));
    }
    scale_ = std::clamp(scale_, lowestScale(), 1.0);
    beforeChange_.reset();
    lastChange_.reset();
    steppedUp_ = false;
    forgetCosts();
}

void ResolutionController::forgetCosts() {
    for (auto& [id, window] : windows_) {
        window.costs.clear();
        window.framesToSkip = kFramesSkippedAfterChange;
    }
    fittingSince_.reset();
    framesOver_ = 0;
}

Resolution ResolutionController::resolution(WindowId window) const {
    const Window& record = windows_.at(window);
    return resolutionAt(scale_, record.width, record.height);
}

double ResolutionController::budgetSeconds() const {
    double shortest = 0.0;
    for (const auto& [id, window] : windows_) {
        if (shortest == 0.0 || window.refreshPeriod < shortest) {
            shortest = window.refreshPeriod;
        }
    }
    return kBudgetShare * shortest;
}

// A frame that starts later than the whole budget after it could have started (when it fell due,
// or when the window's previous frame was shown, if later: that frame's cost is counted already)
// counts as over budget whatever it cost: the loop had no time left for it (another window's
// frame, or the machine, took it). An earlier window's frame in the same step delays a later
// one by at most the budget.
void ResolutionController::frameDrawn(WindowId window, const FrameTimes& times) {
    Window& record = windows_.at(window);
    const double couldStart = std::max(times.due, record.lastShown);
    record.lastShown = times.shown;
    if (record.framesToSkip > 0) {
        --record.framesToSkip;
        return;
    }
    const std::optional<double> cost = frameCost(times);
    if (!cost) {
        return;
    }
    const bool late = times.started - couldStart > budgetSeconds();
    record.costs.push_back(late ? std::max(*cost, kLateCostShare * budgetSeconds()) : *cost);
    if (record.costs.size() > kFramesKept) {
        record.costs.erase(record.costs.begin());
    }
    evaluate(times.started);
}

void ResolutionController::evaluate(double now) {
    if (!lastChange_) {
        lastChange_ = now;
    }
    if (!everyWindowMeasured(1)) {
        return;
    }
    learnFixedCost();
    const bool over = totalCost(1) > budgetSeconds();
    framesOver_ = over ? framesOver_ + 1 : 0;
    if (!over) {
        pixelsFitted_ = drawnPixels(scale_);
    }
    if (framesOver_ >= kFramesOverBeforeDown) {
        stepDown(now);
    } else {
        considerStepUp(now);
    }
}

// As many steps as the frames over budget predict, to the floor at most.
void ResolutionController::stepDown(double now) {
    const double measured = totalCost(kFramesInMedian);
    double target = scale_;
    do {
        target *= kStep;
    } while (target > lowestScale() &&
             predictedCost(target, measured) > kDownTarget * budgetSeconds());
    target = std::max(target, lowestScale());
    if (target >= scale_) {
        framesOver_ = 0;
        return;
    }
    // A size that was over budget right after a step up to it was one step too far: it waits
    // before it is tried again. One that has served for a while met a load that may pass.
    if (steppedUp_ && now - *lastChange_ < kSecondsTooSoonAfterUp) {
        tooBigPixels_ = drawnPixels(scale_);
        tooBigUntil_ = now + kSecondsBeforeRetry;
    }
    beforeChange_ = Sample{drawnPixels(scale_), measured};
    changeScale(target, now);
    steppedUp_ = false;
}

void ResolutionController::considerStepUp(double now) {
    const double target = std::min(1.0, scale_ / kStep);
    const bool fits =
        target > scale_ && everyWindowMeasured(kFramesForFixedCost) &&
        predictedCost(target, totalCost(kFramesKept)) <= kUpMargin * budgetSeconds() &&
        (drawnPixels(target) < tooBigPixels_ || now >= tooBigUntil_);
    if (!fits) {
        fittingSince_.reset();
        return;
    }
    if (!fittingSince_) {
        fittingSince_ = now;
    }
    if (now - *fittingSince_ >= kSecondsFittingBeforeUp) {
        beforeChange_ = Sample{drawnPixels(scale_), totalCost(kFramesKept)};
        changeScale(target, now);
        steppedUp_ = true;
    }
}

void ResolutionController::changeScale(double scale, double now) {
    scale_ = scale;
    lastChange_ = now;
    forgetCosts();
}

// Once the size after a change has been measured, the costs before and after it are two points
// of the line cost = fixed + pixels x cost per pixel.
void ResolutionController::learnFixedCost() {
    if (!beforeChange_ || !everyWindowMeasured(kFramesForFixedCost)) {
        return;
    }
    const Sample after{drawnPixels(scale_), totalCost(kFramesForFixedCost)};
    const Sample before = *beforeChange_;
    beforeChange_.reset();
    if (after.pixels == before.pixels ||
        (after.cost - before.cost) / (after.pixels - before.pixels) <= 0.0) {
        return;
    }
    const double perPixel = (after.cost - before.cost) / (after.pixels - before.pixels);
    const double fixed =
        std::clamp(after.cost - perPixel * after.pixels, 0.0, std::min(after.cost, before.cost));
    fixedCost_ = fixedCost_ ? 0.5 * (*fixedCost_ + fixed) : fixed;
}

bool ResolutionController::everyWindowMeasured(size_t frames) const {
    return !windows_.empty() && std::all_of(windows_.begin(), windows_.end(), [&](const auto& w) {
        return w.second.costs.size() >= frames;
    });
}

// The median cost of each window's last frames, summed over the windows.
double ResolutionController::totalCost(size_t lastFrames) const {
    double total = 0.0;
    for (const auto& [id, window] : windows_) {
        total += median(window.costs, lastFrames);
    }
    return total;
}

double ResolutionController::drawnPixels(double scale) const {
    double pixels = 0.0;
    for (const auto& [id, window] : windows_) {
        const Resolution drawn = resolutionAt(scale, window.width, window.height);
        pixels += static_cast<double>(drawn.width) * drawn.height;
    }
    return pixels;
}

// Until two sizes have been measured, the whole cost counts as per pixel: that predicts too
// little gain from a step down (another follows soon) and too much cost from a step up (it
// waits), never a step up too far.
double ResolutionController::predictedCost(double scale, double measuredCost) const {
    const double fixed = std::min(fixedCost_.value_or(0.0), measuredCost);
    const double pixels = drawnPixels(scale_);
    if (pixels <= 0.0) {
        return measuredCost;
    }
    return fixed + (measuredCost - fixed) * drawnPixels(scale) / pixels;
}

double ResolutionController::lowestScale() const {
    double lowest = 1.0;
    for (const auto& [id, window] : windows_) {
        lowest = std::min(lowest, smallestScale(window.height));
    }
    return lowest;
}
