#include "platform/wayland/compositor.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <poll.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wayland-egl.h>

#include "platform/gl_library.h"
// The layer shell's C header names a parameter after a C++ keyword.
#define namespace surface_namespace
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#undef namespace

namespace platform::wayland {
namespace {

// The newest versions whose requests and events this file knows.
constexpr std::uint32_t kCompositorVersion = 4;
constexpr std::uint32_t kLayerShellVersion = 4;
constexpr std::uint32_t kOutputVersion = 3; // release
constexpr std::uint32_t kSeatVersion = 5;   // release of keyboards and pointers, pointer frames

// Surfaces on the overlay layer lie above every window and panel.
constexpr const char* kSurfaceNamespace = "hollowlight";
// How long the start waits for the first configure of the outputs there are.
constexpr double kSettleSeconds = 5.0;

template <typename Proxy>
Proxy* bind(wl_registry* registry, std::uint32_t name, const wl_interface& interface,
            std::uint32_t offered, std::uint32_t newest) {
    return static_cast<Proxy*>(
        wl_registry_bind(registry, name, &interface, std::min(offered, newest)));
}

void reportEglFailure(std::uint32_t outputName, const char* what) {
    std::fprintf(stderr, "hollowlight: output %u: %s failed (EGL error 0x%X)\n", outputName, what,
                 static_cast<unsigned>(eglGetError()));
}

// The protocol objects of one output, torn down in the reverse of the order they were made.
struct OutputObjects {
    Compositor::Native* owner = nullptr;
    Output* output = nullptr;
    wl_output* handle = nullptr;
    wl_surface* surface = nullptr;
    zwlr_layer_surface_v1* layerSurface = nullptr;
    wl_callback* frame = nullptr;
    wl_egl_window* eglWindow = nullptr;
    EGLSurface eglSurface = EGL_NO_SURFACE;
    EGLContext context = EGL_NO_CONTEXT;
    std::uint32_t configureSerial = 0;
    bool configureAcknowledged = true;
    // The output's properties as they arrive; they hold from its next `done`.
    int pendingScale = 1;
    int pendingRefreshMilliHertz = 0;
};

OutputObjects& objectsOf(Output& output) {
    return *static_cast<OutputObjects*>(output.native);
}

struct Seat {
    Compositor::Native* owner = nullptr;
    std::uint32_t registryName = 0;
    wl_seat* handle = nullptr;
    wl_keyboard* keyboard = nullptr;
    wl_pointer* pointer = nullptr;
};

} // namespace

struct Compositor::Native final : OutputSurfaces {
    explicit Native(wl_display* connection) : display(connection) {}
    ~Native();
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;

    bool startEgl(std::string& problem);
    void addSeat(std::uint32_t name, std::uint32_t version);
    void removeSeat(std::uint32_t name);
    void announceOutput(std::uint32_t name, std::uint32_t version);
    void removeGlobal(std::uint32_t name);

    void cover(Output& output) override;
    bool makeDrawable(Output& output) override;
    void resize(Output& output) override;
    void uncover(Output& output) override;
    void release(Output& output) override;

    wl_display* display;
    wl_registry* registry = nullptr;
    wl_compositor* compositor = nullptr;
    zwlr_layer_shell_v1* layerShell = nullptr;
    EGLDisplay egl = EGL_NO_DISPLAY;
    EGLConfig config = nullptr;
    // The OpenGL entry points are looked up in the system's OpenGL library, which GLVND lets
    // serve an EGL context too; holding it keeps them valid (GLFW holds it on X11).
    GlLibrary glLibrary;
    // Outputs announced before the saver began covering them.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> earlyOutputs;
    std::unique_ptr<OutputList> outputs;
    std::vector<std::unique_ptr<Seat>> seats;
    bool inputEnded = false;
};

namespace {

// Registry.

void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    auto& native = *static_cast<Compositor::Native*>(data);
    const std::string_view offered = interface;
    if (offered == wl_compositor_interface.name) {
        native.compositor = bind<wl_compositor>(registry, name, wl_compositor_interface, version,
                                                kCompositorVersion);
    } else if (offered == zwlr_layer_shell_v1_interface.name) {
        native.layerShell = bind<zwlr_layer_shell_v1>(registry, name, zwlr_layer_shell_v1_interface,
                                                      version, kLayerShellVersion);
    } else if (offered == wl_output_interface.name) {
        native.announceOutput(name, version);
    } else if (offered == wl_seat_interface.name) {
        native.addSeat(name, version);
    }
}

void onGlobalRemove(void* data, wl_registry*, std::uint32_t name) {
    static_cast<Compositor::Native*>(data)->removeGlobal(name);
}

const wl_registry_listener registryListener = {.global = onGlobal, .global_remove = onGlobalRemove};

// Outputs.

void onGeometry(void*, wl_output*, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                std::int32_t, const char*, const char*, std::int32_t) {}

void onMode(void* data, wl_output*, std::uint32_t flags, std::int32_t, std::int32_t,
            std::int32_t refresh) {
    if (flags & WL_OUTPUT_MODE_CURRENT) {
        static_cast<OutputObjects*>(data)->pendingRefreshMilliHertz = refresh;
    }
}

void onScale(void* data, wl_output*, std::int32_t factor) {
    static_cast<OutputObjects*>(data)->pendingScale = std::max(1, factor);
}

void onOutputDone(void* data, wl_output*) {
    auto& objects = *static_cast<OutputObjects*>(data);
    objects.output->scale = objects.pendingScale;
    objects.output->refreshMilliHertz = objects.pendingRefreshMilliHertz;
    objects.owner->outputs->changed(objects.output->registryName);
}

void onOutputName(void*, wl_output*, const char*) {}

const wl_output_listener outputListener = {.geometry = onGeometry,
                                           .mode = onMode,
                                           .done = onOutputDone,
                                           .scale = onScale,
                                           .name = onOutputName,
                                           .description = onOutputName};

// Layer surfaces. The list may tear the output down in here: nothing touches its objects after.

void onConfigure(void* data, zwlr_layer_surface_v1*, std::uint32_t serial, std::uint32_t width,
                 std::uint32_t height) {
    auto& objects = *static_cast<OutputObjects*>(data);
    objects.configureSerial = serial;
    objects.configureAcknowledged = false;
    objects.owner->outputs->configured(objects.output->registryName, static_cast<int>(width),
                                       static_cast<int>(height));
}

void onClosed(void* data, zwlr_layer_surface_v1*) {
    auto& objects = *static_cast<OutputObjects*>(data);
    objects.owner->outputs->closed(objects.output->registryName);
}

const zwlr_layer_surface_v1_listener layerSurfaceListener = {.configure = onConfigure,
                                                             .closed = onClosed};

void onFrameDone(void* data, wl_callback* callback, std::uint32_t) {
    auto& objects = *static_cast<OutputObjects*>(data);
    wl_callback_destroy(callback);
    objects.frame = nullptr;
    objects.output->waitingForFrame = false;
}

const wl_callback_listener frameListener = {.done = onFrameDone};

// Keyboards: a key pressed ends the saver; the keymap is not needed, and its descriptor is closed
// at once, so that none is left open over a night of seats coming and going.

void onKeymap(void*, wl_keyboard*, std::uint32_t, std::int32_t fd, std::uint32_t) {
    close(fd);
}

void onKeyboardEnter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
void onKeyboardLeave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}

void onKey(void* data, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t,
           std::uint32_t state) {
    if (state == WL_KEYBOARD_KEY_STATE_PRESSED) {
        static_cast<Compositor::Native*>(data)->inputEnded = true;
    }
}

void onModifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                 std::uint32_t) {}
void onRepeatInfo(void*, wl_keyboard*, std::int32_t, std::int32_t) {}

const wl_keyboard_listener keyboardListener = {.keymap = onKeymap,
                                               .enter = onKeyboardEnter,
                                               .leave = onKeyboardLeave,
                                               .key = onKey,
                                               .modifiers = onModifiers,
                                               .repeat_info = onRepeatInfo};

// Pointers: hidden over the saver; a button pressed ends it, motion and the wheel do not.

void onPointerEnter(void*, wl_pointer* pointer, std::uint32_t serial, wl_surface*, wl_fixed_t,
                    wl_fixed_t) {
    wl_pointer_set_cursor(pointer, serial, nullptr, 0, 0);
}

void onPointerLeave(void*, wl_pointer*, std::uint32_t, wl_surface*) {}
void onMotion(void*, wl_pointer*, std::uint32_t, wl_fixed_t, wl_fixed_t) {}

void onButton(void* data, wl_pointer*, std::uint32_t, std::uint32_t, std::uint32_t,
              std::uint32_t state) {
    if (state == WL_POINTER_BUTTON_STATE_PRESSED) {
        static_cast<Compositor::Native*>(data)->inputEnded = true;
    }
}

void onAxis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}
void onPointerFrame(void*, wl_pointer*) {}
void onAxisSource(void*, wl_pointer*, std::uint32_t) {}
void onAxisStop(void*, wl_pointer*, std::uint32_t, std::uint32_t) {}
void onAxisDiscrete(void*, wl_pointer*, std::uint32_t, std::int32_t) {}
void onAxisValue120(void*, wl_pointer*, std::uint32_t, std::int32_t) {}

const wl_pointer_listener pointerListener = {.enter = onPointerEnter,
                                             .leave = onPointerLeave,
                                             .motion = onMotion,
                                             .button = onButton,
                                             .axis = onAxis,
                                             .frame = onPointerFrame,
                                             .axis_source = onAxisSource,
                                             .axis_stop = onAxisStop,
                                             .axis_discrete = onAxisDiscrete,
                                             .axis_value120 = onAxisValue120};

// Seats: a keyboard or pointer is fetched only while the seat has one (asking for one it lacks
// ends the connection), and released when it goes.

void releaseKeyboard(Seat& seat) {
    if (!seat.keyboard) {
        return;
    }
    if (wl_keyboard_get_version(seat.keyboard) >= WL_KEYBOARD_RELEASE_SINCE_VERSION) {
        wl_keyboard_release(seat.keyboard);
    } else {
        wl_keyboard_destroy(seat.keyboard);
    }
    seat.keyboard = nullptr;
}

void releasePointer(Seat& seat) {
    if (!seat.pointer) {
        return;
    }
    if (wl_pointer_get_version(seat.pointer) >= WL_POINTER_RELEASE_SINCE_VERSION) {
        wl_pointer_release(seat.pointer);
    } else {
        wl_pointer_destroy(seat.pointer);
    }
    seat.pointer = nullptr;
}

void onCapabilities(void* data, wl_seat* handle, std::uint32_t capabilities) {
    auto& seat = *static_cast<Seat*>(data);
    const bool keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
    const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
    if (keyboard && !seat.keyboard) {
        seat.keyboard = wl_seat_get_keyboard(handle);
        wl_keyboard_add_listener(seat.keyboard, &keyboardListener, seat.owner);
    } else if (!keyboard) {
        releaseKeyboard(seat);
    }
    if (pointer && !seat.pointer) {
        seat.pointer = wl_seat_get_pointer(handle);
        wl_pointer_add_listener(seat.pointer, &pointerListener, seat.owner);
    } else if (!pointer) {
        releasePointer(seat);
    }
}

void onSeatName(void*, wl_seat*, const char*) {}

const wl_seat_listener seatListener = {.capabilities = onCapabilities, .name = onSeatName};

void releaseSeat(Seat& seat) {
    releaseKeyboard(seat);
    releasePointer(seat);
    if (wl_seat_get_version(seat.handle) >= WL_SEAT_RELEASE_SINCE_VERSION) {
        wl_seat_release(seat.handle);
    } else {
        wl_seat_destroy(seat.handle);
    }
}

// An EGL configuration without alpha: where the sky's shader writes an alpha of 0, a surface
// with alpha would let the desktop show through. EGL's own choice puts configurations with more
// colour bits first, so the first one without alpha is picked from all that match.
EGLConfig opaqueConfig(EGLDisplay egl) {
    const EGLint attributes[] = {EGL_SURFACE_TYPE,
                                 EGL_WINDOW_BIT,
                                 EGL_RENDERABLE_TYPE,
                                 EGL_OPENGL_BIT,
                                 EGL_RED_SIZE,
                                 8,
                                 EGL_GREEN_SIZE,
                                 8,
                                 EGL_BLUE_SIZE,
                                 8,
                                 EGL_ALPHA_SIZE,
                                 0,
                                 EGL_NONE};
    EGLConfig configs[64];
    EGLint count = 0;
    if (!eglChooseConfig(egl, attributes, configs, 64, &count)) {
        return nullptr;
    }
    for (EGLint i = 0; i < count; ++i) {
        EGLint alpha = -1;
        if (eglGetConfigAttrib(egl, configs[i], EGL_ALPHA_SIZE, &alpha) && alpha == 0) {
            return configs[i];
        }
    }
    return nullptr;
}

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

Compositor::Native::~Native() {
    outputs.reset();
    for (const auto& seat : seats) {
        releaseSeat(*seat);
    }
    if (egl != EGL_NO_DISPLAY) {
        eglTerminate(egl);
    }
    if (layerShell) {
        zwlr_layer_shell_v1_destroy(layerShell);
    }
    if (compositor) {
        wl_compositor_destroy(compositor);
    }
    if (registry) {
        wl_registry_destroy(registry);
    }
    wl_display_disconnect(display);
}

bool Compositor::Native::startEgl(std::string& problem) {
    egl = eglGetPlatformDisplay(EGL_PLATFORM_WAYLAND_KHR, display, nullptr);
    if (egl == EGL_NO_DISPLAY || !eglInitialize(egl, nullptr, nullptr)) {
        problem = "EGL cannot draw on this Wayland compositor";
        return false;
    }
    // The scene's shaders are desktop GLSL: the contexts are desktop OpenGL, not OpenGL ES.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        problem = "EGL offers no desktop OpenGL here";
        return false;
    }
    config = opaqueConfig(egl);
    if (!config) {
        problem = "EGL offers no opaque window configuration with desktop OpenGL here";
        return false;
    }
    return true;
}

void Compositor::Native::addSeat(std::uint32_t name, std::uint32_t version) {
    auto seat = std::make_unique<Seat>();
    seat->owner = this;
    seat->registryName = name;
    seat->handle = bind<wl_seat>(registry, name, wl_seat_interface, version, kSeatVersion);
    wl_seat_add_listener(seat->handle, &seatListener, seat.get());
    seats.push_back(std::move(seat));
}

void Compositor::Native::removeSeat(std::uint32_t name) {
    std::erase_if(seats, [name](const auto& seat) {
        if (seat->registryName != name) {
            return false;
        }
        releaseSeat(*seat);
        return true;
    });
}

void Compositor::Native::announceOutput(std::uint32_t name, std::uint32_t version) {
    if (outputs) {
        outputs->announced(name, version);
    } else {
        earlyOutputs.emplace_back(name, version);
    }
}

void Compositor::Native::removeGlobal(std::uint32_t name) {
    std::erase_if(earlyOutputs, [name](const auto& output) { return output.first == name; });
    if (outputs) {
        outputs->removed(name);
    }
    removeSeat(name);
}

// One surface on the overlay layer, over the whole output (its size comes with the configure),
// over panels too (exclusive zone -1), with the keyboard. Nothing is attached before the first
// configure has been acknowledged: a compositor ends the connection of a client that does.
void Compositor::Native::cover(Output& output) {
    auto* objects = new OutputObjects;
    objects->owner = this;
    objects->output = &output;
    output.native = objects;
    objects->handle = bind<wl_output>(registry, output.registryName, wl_output_interface,
                                      output.offeredVersion, kOutputVersion);
    wl_output_add_listener(objects->handle, &outputListener, objects);
    objects->surface = wl_compositor_create_surface(compositor);
    objects->layerSurface =
        zwlr_layer_shell_v1_get_layer_surface(layerShell, objects->surface, objects->handle,
                                              ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, kSurfaceNamespace);
    zwlr_layer_surface_v1_set_anchor(
        objects->layerSurface,
        ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
            ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    zwlr_layer_surface_v1_set_exclusive_zone(objects->layerSurface, -1);
    // Exclusive in version 4; before it, the same value was "true".
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        objects->layerSurface, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_EXCLUSIVE);
    zwlr_layer_surface_v1_add_listener(objects->layerSurface, &layerSurfaceListener, objects);
    wl_surface_commit(objects->surface);
}

// Each output's surface has a context of its own rather than all sharing one: a scene and its
// overlay keep their GL state (bound program, textures, framebuffer, viewport) from frame to
// frame as they do in a GLFW window's context, and a scene is torn down with its output without
// touching what the others have bound. The swap interval is 0: the frame callbacks pace the
// frames, and a swap that waited for the compositor would block the other outputs (and every
// event) for as long as the compositor shows nothing.
bool Compositor::Native::makeDrawable(Output& output) {
    OutputObjects& objects = objectsOf(output);
    resize(output);
    objects.eglWindow =
        wl_egl_window_create(objects.surface, output.bufferWidth(), output.bufferHeight());
    if (!objects.eglWindow) {
        std::fprintf(stderr, "hollowlight: output %u: no EGL window could be made\n",
                     output.registryName);
        return false;
    }
    objects.context = eglCreateContext(egl, config, EGL_NO_CONTEXT, nullptr);
    if (objects.context == EGL_NO_CONTEXT) {
        reportEglFailure(output.registryName, "eglCreateContext");
        return false;
    }
    objects.eglSurface = eglCreateWindowSurface(
        egl, config, reinterpret_cast<EGLNativeWindowType>(objects.eglWindow), nullptr);
    if (objects.eglSurface == EGL_NO_SURFACE) {
        reportEglFailure(output.registryName, "eglCreateWindowSurface");
        return false;
    }
    if (!eglMakeCurrent(egl, objects.eglSurface, objects.eglSurface, objects.context)) {
        reportEglFailure(output.registryName, "eglMakeCurrent");
        return false;
    }
    eglSwapInterval(egl, 0);
    return true;
}

// The new size and scale take effect with the next frame's commit.
void Compositor::Native::resize(Output& output) {
    OutputObjects& objects = objectsOf(output);
    if (!objects.configureAcknowledged) {
        zwlr_layer_surface_v1_ack_configure(objects.layerSurface, objects.configureSerial);
        objects.configureAcknowledged = true;
    }
    wl_surface_set_buffer_scale(objects.surface, output.scale);
    if (objects.eglWindow) {
        wl_egl_window_resize(objects.eglWindow, output.bufferWidth(), output.bufferHeight(), 0, 0);
    }
}

void Compositor::Native::uncover(Output& output) {
    OutputObjects& objects = objectsOf(output);
    if (objects.frame) {
        wl_callback_destroy(objects.frame);
        objects.frame = nullptr;
    }
    output.waitingForFrame = false;
    if (eglGetCurrentContext() == objects.context) {
        eglMakeCurrent(egl, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    }
    if (objects.eglSurface != EGL_NO_SURFACE) {
        eglDestroySurface(egl, objects.eglSurface);
        objects.eglSurface = EGL_NO_SURFACE;
    }
    if (objects.context != EGL_NO_CONTEXT) {
        eglDestroyContext(egl, objects.context);
        objects.context = EGL_NO_CONTEXT;
    }
    if (objects.eglWindow) {
        wl_egl_window_destroy(objects.eglWindow);
        objects.eglWindow = nullptr;
    }
    if (objects.layerSurface) {
        zwlr_layer_surface_v1_destroy(objects.layerSurface);
        objects.layerSurface = nullptr;
    }
    if (objects.surface) {
        wl_surface_destroy(objects.surface);
        objects.surface = nullptr;
    }
}

void Compositor::Native::release(Output& output) {
    OutputObjects* objects = &objectsOf(output);
    if (wl_output_get_version(objects->handle) >= WL_OUTPUT_RELEASE_SINCE_VERSION) {
        wl_output_release(objects->handle);
    } else {
        wl_output_destroy(objects->handle);
    }
    delete objects;
    output.native = nullptr;
}

Compositor::Compositor(std::unique_ptr<Native> native) : native_(std::move(native)) {}

Compositor::~Compositor() = default;

std::unique_ptr<Compositor> Compositor::connect(std::string& problem) {
    // libwayland looks for a socket by name only in XDG_RUNTIME_DIR, and without it writes a line
    // of its own on standard error: say once what is missing instead.
    const char* socketName = std::getenv("WAYLAND_DISPLAY");
    if (!std::getenv("XDG_RUNTIME_DIR") && !(socketName && socketName[0] == '/')) {
        problem = "no Wayland compositor can be reached: XDG_RUNTIME_DIR is not set";
        return nullptr;
    }
    wl_display* display = wl_display_connect(nullptr);
    if (!display) {
        const char* name = std::getenv("WAYLAND_DISPLAY");
        problem = name ? "no Wayland compositor answers at WAYLAND_DISPLAY=" + std::string(name)
                       : "no Wayland compositor answers (WAYLAND_DISPLAY is not set)";
        return nullptr;
    }
    auto native = std::make_unique<Native>(display);
    native->registry = wl_display_get_registry(display);
    wl_registry_add_listener(native->registry, &registryListener, native.get());
    if (wl_display_roundtrip(display) < 0) {
        problem = "the Wayland compositor ended the connection at once";
        return nullptr;
    }
    if (!native->layerShell || !native->compositor) {
        problem = "the Wayland compositor offers no layer shell (zwlr_layer_shell_v1), through "
                  "which the saver covers its outputs";
        return nullptr;
    }
    if (!native->startEgl(problem)) {
        return nullptr;
    }
    return std::unique_ptr<Compositor>(new Compositor(std::move(native)));
}

void Compositor::coverOutputs(OutputWatcher& watcher) {
    native_->outputs = std::make_unique<OutputList>(*native_, watcher);
    for (const auto& [name, version] : std::exchange(native_->earlyOutputs, {})) {
        native_->outputs->announced(name, version);
    }
    const double deadline = secondsNow() + kSettleSeconds;
    for (double now = secondsNow();
         now < deadline && !native_->outputs->settled() && !inputEnded() && !connectionLost();
         now = secondsNow()) {
        handleEvents(deadline - now);
    }
}

const std::vector<std::unique_ptr<Output>>& Compositor::outputs() const {
    return native_->outputs->outputs();
}

void Compositor::makeCurrent(Output& output) {
    const OutputObjects& objects = objectsOf(output);
    eglMakeCurrent(native_->egl, objects.eglSurface, objects.eglSurface, objects.context);
}

// The frame is asked for before the swap commits the surface: the compositor answers when it
// wants the next one, and until then the output is not drawn.
void Compositor::showFrame(Output& output) {
    OutputObjects& objects = objectsOf(output);
    objects.frame = wl_surface_frame(objects.surface);
    wl_callback_add_listener(objects.frame, &frameListener, &objects);
    output.waitingForFrame = true;
    if (!eglSwapBuffers(native_->egl, objects.eglSurface)) {
        reportEglFailure(output.registryName, "eglSwapBuffers");
    }
}

// The display's descriptor is read only after wl_display_prepare_read has succeeded: EGL's swap
// may already have read events into the queue, and a poll would then sleep on events that
// have arrived.
void Compositor::handleEvents(double seconds) {
    wl_display* display = native_->display;
    if (connectionLost()) {
        return;
    }
    while (wl_display_prepare_read(display) != 0) {
        if (wl_display_dispatch_pending(display) < 0) {
            return;
        }
    }
    wl_display_flush(display);
    pollfd descriptor = {wl_display_get_fd(display), POLLIN, 0};
    const int timeout = static_cast<int>(std::ceil(std::max(0.0, seconds) * 1000.0));
    if (poll(&descriptor, 1, timeout) > 0 && (descriptor.revents & (POLLIN | POLLHUP | POLLERR))) {
        wl_display_read_events(display);
    } else {
        wl_display_cancel_read(display);
    }
    wl_display_dispatch_pending(display);
}

bool Compositor::inputEnded() const {
    return native_->inputEnded;
}

std::optional<std::string> Compositor::connectionLost() const {
    const int error = wl_display_get_error(native_->display);
    if (error == 0) {
        return std::nullopt;
    }
    if (error == EPROTO) {
        const wl_interface* interface = nullptr;
        std::uint32_t id = 0;
        const std::uint32_t code = wl_display_get_protocol_error(native_->display, &interface, &id);
        return "the Wayland compositor ended the connection (protocol error " +
               std::to_string(code) + " on " + (interface ? interface->name : "?") + ")";
    }
    return std::string("the connection to the Wayland compositor was lost (") +
           std::strerror(error) + ")";
}

} // namespace platform::wayland
