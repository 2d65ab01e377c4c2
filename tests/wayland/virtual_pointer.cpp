// Moves, clicks and scrolls a pointer on the Wayland compositor of WAYLAND_DISPLAY through its
// virtual-pointer protocol, so that tests can drive a headless compositor that has no input
// devices. The steps run in order, each delivered before the next:
//     wait MILLISECONDS   (the seat gains its pointer when this program connects, and a client
//                          fetches its own only then: give it the time before the first event)
//     motion DX DY        relative motion in surface pixels
//     button              a click of the left button (press and release)
//     wheel STEPS         the vertical wheel, one notch a step, negative upwards
#include <linux/input-event-codes.h>
#include <wayland-client.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"

namespace {

struct Globals {
    zwlr_virtual_pointer_manager_v1* manager = nullptr;
};

void announce(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        static_cast<Globals*>(data)->manager = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
    }
}

void forget(void*, wl_registry*, uint32_t) {}

const wl_registry_listener registryListener = {announce, forget};

uint32_t milliseconds() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// Scroll distance of one wheel notch, as libinput reports it for a mouse wheel.
constexpr double notchDistance = 15.0;

int usage() {
    std::fprintf(stderr,
                 "usage: virtual_pointer {wait MS | motion DX DY | button | wheel STEPS}...\n");
    return 2;
}

struct Step {
    std::string_view name;
    double a = 0;
    double b = 0;
};

// Each step's name and how many numbers follow it.
constexpr std::pair<std::string_view, int> stepKinds[] = {
    {"wait", 1}, {"motion", 2}, {"button", 0}, {"wheel", 1}};

// The steps of the command line, or none when one is not a step.
std::optional<std::vector<Step>> parseSteps(int argc, char** argv) {
    std::vector<Step> steps;
    for (int at = 1; at < argc; ++at) {
        Step step{argv[at]};
        const auto* kind =
            std::find_if(std::begin(stepKinds), std::end(stepKinds),
                         [&](const auto& known) { return known.first == step.name; });
        if (kind == std::end(stepKinds) || at + kind->second >= argc) {
            return std::nullopt;
        }
        if (kind->second >= 1) {
            step.a = std::atof(argv[++at]);
        }
        if (kind->second == 2) {
            step.b = std::atof(argv[++at]);
        }
        steps.push_back(step);
    }
    return steps;
}

void send(zwlr_virtual_pointer_v1* pointer, const Step& step) {
    if (step.name == "wait") {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(step.a));
        return;
    }
    if (step.name == "motion") {
        zwlr_virtual_pointer_v1_motion(pointer, milliseconds(), wl_fixed_from_double(step.a),
                                       wl_fixed_from_double(step.b));
    } else if (step.name == "button") {
        zwlr_virtual_pointer_v1_button(pointer, milliseconds(), BTN_LEFT,
                                       WL_POINTER_BUTTON_STATE_PRESSED);
        zwlr_virtual_pointer_v1_frame(pointer);
        zwlr_virtual_pointer_v1_button(pointer, milliseconds(), BTN_LEFT,
                                       WL_POINTER_BUTTON_STATE_RELEASED);
    } else {
        const int notches = static_cast<int>(step.a);
        zwlr_virtual_pointer_v1_axis_source(pointer, WL_POINTER_AXIS_SOURCE_WHEEL);
        zwlr_virtual_pointer_v1_axis_discrete(
            pointer, milliseconds(), WL_POINTER_AXIS_VERTICAL_SCROLL,
            wl_fixed_from_double(notches * notchDistance), notches);
    }
    zwlr_virtual_pointer_v1_frame(pointer);
}

} // namespace

int main(int argc, char** argv) {
    const auto steps = parseSteps(argc, argv);
    if (!steps || steps->empty()) {
        return usage();
    }
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "virtual_pointer: no Wayland compositor answers\n");
        return 1;
    }
    Globals globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    if (!globals.manager) {
        std::fprintf(stderr, "virtual_pointer: the compositor offers no %s\n",
                     zwlr_virtual_pointer_manager_v1_interface.name);
        wl_registry_destroy(registry);
        wl_display_disconnect(display);
        return 1;
    }
    // Without a seat the compositor gives the pointer to its default seat. The seat has it once
    // the request is through, before the first wait.
    zwlr_virtual_pointer_v1* pointer =
        zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, nullptr);
    wl_display_roundtrip(display);
    for (const Step& step : *steps) {
        send(pointer, step);
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "virtual_pointer: the compositor ended the connection\n");
            return 1;
        }
    }
    zwlr_virtual_pointer_v1_destroy(pointer);
    zwlr_virtual_pointer_manager_v1_destroy(globals.manager);
    wl_registry_destroy(registry);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
