#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

// The size a window's picture is computed at. At the window's own size the scene draws straight
// into the window; below it, the same picture is computed at this size off screen and stretched
// over the window.
struct Resolution {
    int width = 0;
    int height = 0;
    bool full = true;

    bool operator==(const Resolution&) const = default;
};

// The drawn size at scale F (0 < F <= 1) of a window: H' = round(F H), W' = round(H' W / H), never
// larger than the window, never smaller than its floor (see smallestScale).
Resolution resolutionAt(double scale, int windowWidth, int windowHeight);

// The smallest scale a window of this height is drawn at: an edge of an eighth keeps the picture
// recognisable, and so do 64 rows on a small window; a window of fewer rows is drawn whole.
double smallestScale(int windowHeight);

// When a frame of one window fell due, started, was handed to the swap and was shown (the swap
// returned): seconds of the saver's clock. The graphics processor's time for a frame is there
// when a timer query has answered for it.
struct FrameTimes {
    double due = 0.0;
    double started = 0.0;
    double drawn = 0.0;
    double shown = 0.0;
    std::optional<double> gpuSeconds;
    bool softwareRenderer = false;
};

// Whether a renderer of this name (GL_RENDERER) draws on the processor.
bool isSoftwareRenderer(std::string_view rendererName);

// What a frame cost. A software renderer draws inside the swap, and its swap then copies the
// picture to the display: from the start of the drawing to the return of the swap is all work.
// A graphics processor's swap waits for the retrace, which is no cost: its frame costs the
// processor's drawing or the graphics processor's time, whichever is longer, the latter only
// when plausible against the whole frame (a timer query may answer nothing useful). Nothing when
// the times make no sense (no time at all, or an absurd one).
std::optional<double> frameCost(const FrameTimes& times);

// Chooses the size at which every window of a process draws, so that the frames of all of them
// together fit in a share of the shortest refresh period among them. One scale (a share of each
// window's edge) applies to every window. A frame's cost is modelled as a fixed part (the
// stretch, the overlay, the presentation) plus a part per drawn pixel; both are learnt from the
// frames.
//
// It scales the edge in steps of about a tenth: down soon, by as many steps as the overshoot
// predicts, once frames are over budget a few times in a row; up one step at a time, at most
// once a second, when the bigger size has been predicted to fit with room to spare for a few
// seconds. A size that was over budget just after a step up to it is not tried again for a while.
// Start, and a restart after a blank or a change of windows, take the drawn pixels of the last size
// that fitted, spread over the windows' pixels now; never full size.
//
// It reads no clock: every time is an argument, so that its behaviour follows from its input.
class ResolutionController {
  public:
    using WindowId = int;

    // The share of the shortest refresh period that the frames of all windows may take.
    static constexpr double kBudgetShare = 0.85;
    // The scale of the first frames, before anything has been measured.
    static constexpr double kFirstScale = 0.5;
    // One step: the edge grows or shrinks by this factor.
    static constexpr double kStep = 0.9;

    WindowId addWindow(double refreshPeriod, int width, int height);
    void removeWindow(WindowId window);
    void resizeWindow(WindowId window, int width, int height);
    // Nothing could be seen for a while: measure afresh from the next frames.
    void restart();

    void frameDrawn(WindowId window, const FrameTimes& times);

    Resolution resolution(WindowId window) const;
    double scale() const { return scale_; }
    double budgetSeconds() const;
    // The learnt fixed part of the frames of all windows together; nothing until two sizes have
    // been measured.
    std::optional<double> fixedCostSeconds() const { return fixedCost_; }

  private:
    struct Window {
        double refreshPeriod = 0.0;
        int width = 0;
        int height = 0;
        std::vector<double> costs; // at the current size, oldest first
        double lastShown = 0.0;    // when its last frame was shown
        int framesToSkip = 0;
    };
    struct Sample {
        double pixels;
        double cost;
    };

    void startAfresh();
    void forgetCosts();
    void changeScale(double scale, double now);
    void evaluate(double now);
    void stepDown(double now);
    void considerStepUp(double now);
    void learnFixedCost();
    bool everyWindowMeasured(size_t frames) const;
    double totalCost(size_t lastFrames) const;
    double drawnPixels(double scale) const;
    double predictedCost(double scale, double measuredCost) const;
    double lowestScale() const;

    std::map<WindowId, Window> windows_;
    WindowId nextId_ = 0;
    double scale_ = kFirstScale;
    std::optional<double> pixelsFitted_;
    std::optional<double> fixedCost_;
    std::optional<Sample> beforeChange_;
    std::optional<double> lastChange_;
    std::optional<double> fittingSince_;
    int framesOver_ = 0;
    bool steppedUp_ = false;
    double tooBigPixels_ = 0.0; // a size at least this big was over budget ...
    double tooBigUntil_ = 0.0;  // ... and is not tried again before this time
};
