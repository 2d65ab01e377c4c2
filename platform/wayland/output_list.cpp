/*
 * Follows each output the compositor announces through its stages, using an OutputSurfaces back
 * end for the protocol and EGL objects and an OutputWatcher for the scenes drawn on them. Events
 * arrive keyed by registry name. Announced adds and covers an output; configured moves it from
 * AwaitingConfigure to Drawable, or to Uncovered on failure. Removed and closed tear it down and
 * erase it, so later events for that name find nothing. In both teardown paths the watcher hears
 * outputGoing before the back end uncovers the surfaces.
 */
#include "platform/wayland/output_list.h"

#include <algorithm>
#include <cstdio>

namespace platform::wayland {
namespace {

constexpr int kAssumedRefreshMilliHertz = 60'000;

} // namespace

double Output::refreshPeriod() const {
    // A rate of 60000 millihertz gives 1000 / 60000 ≈ 0.0167 seconds; a zero or negative rate
    // falls back to 60 Hz.
    const int rate = refreshMilliHertz > 0 ? refreshMilliHertz : kAssumedRefreshMilliHertz;
    return 1000.0 / rate;
}

OutputList::~OutputList() {
    // Outputs go from the last announced to the first, each torn down before its record is freed.
    while (!outputs_.empty()) {
        tearDown(*outputs_.back());
        outputs_.pop_back();
    }
}

void OutputList::announced(std::uint32_t registryName, std::uint32_t version) {
    auto output = std::make_unique<Output>();
    output->registryName = registryName;
    output->offeredVersion = version;
    outputs_.push_back(std::move(output));
    // Every new output starts AwaitingConfigure; covering it commits the surface that the
    // compositor will then configure.
    surfaces_.cover(*outputs_.back());
}

// A surface anchored to all four edges is given its output's size; one given no size at all
// has nothing to draw on.
void OutputList::configured(std::uint32_t registryName, int width, int height) {
    Output* output = find(registryName);
    // Unknown names and outputs already left uncovered ignore any further configure.
    if (!output || output->stage == Output::Stage::Uncovered) {
        return;
    }
    if (width <= 0 || height <= 0) {
        leaveUncovered(*output, "the compositor gave its surface no size");
        return;
    }
    output->width = width;
    output->height = height;
    // A drawable output only needs the new size acknowledged; its scene and context stay.
    if (output->stage == Output::Stage::Drawable) {
        surfaces_.resize(*output);
        return;
    }
    if (!surfaces_.makeDrawable(*output)) {
        leaveUncovered(*output, "no OpenGL surface could be made for it");
        return;
    }
    output->stage = Output::Stage::Drawable;
    watcher_.outputDrawable(*output);
}

void OutputList::changed(std::uint32_t registryName) {
    Output* output = find(registryName);
    if (output && output->stage == Output::Stage::Drawable) {
        surfaces_.resize(*output);
    }
}

void OutputList::closed(std::uint32_t registryName) {
    // A closed surface ends the output just as a removed global does; whichever comes second finds
    // no record.
    removed(registryName);
}

void OutputList::removed(std::uint32_t registryName) {
    const auto found = std::find_if(outputs_.begin(), outputs_.end(), [&](const auto& output) {
        return output->registryName == registryName;
    });
    if (found != outputs_.end()) {
        tearDown(**found);
        outputs_.erase(found);
    }
}

Output* OutputList::find(std::uint32_t registryName) const {
    for (const auto& output : outputs_) {
        if (output->registryName == registryName) {
            return output.get();
        }
    }
    return nullptr;
}

bool OutputList::settled() const {
    // An empty list counts as settled.
    return std::none_of(outputs_.begin(), outputs_.end(), [](const auto& output) {
        return output->stage == Output::Stage::AwaitingConfigure;
    });
}

bool OutputList::anyDrawable() const {
    return std::any_of(outputs_.begin(), outputs_.end(),
                       [](const auto& output) { return output->stage == Output::Stage::Drawable; });
}

// The output stays bound, so that its removal is still recognised; the others go on drawing.
void OutputList::leaveUncovered(Output& output, const std::string& reason) {
    std::fprintf(stderr, "hollowlight: output %u stays uncovered: %s\n", output.registryName,
                 reason.c_str());
    if (output.stage == Output::Stage::Drawable) {
        watcher_.outputGoing(output);
    }
    surfaces_.uncover(output);
    output.stage = Output::Stage::Uncovered;
}

// The scene goes first, then the surface's parts, then the output.
void OutputList::tearDown(Output& output) {
    if (output.stage == Output::Stage::Drawable) {
        watcher_.outputGoing(output);
    }
    if (output.stage != Output::Stage::Uncovered) {
        surfaces_.uncover(output);
    }
    surfaces_.release(output);
}

} // namespace platform::wayland
