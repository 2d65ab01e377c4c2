#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::wayland {

// One output of the compositor and the surface that covers it, as the saver sees them.
struct Output {
    // How far the output's surface has come.
    enum class Stage {
        AwaitingConfigure, // made and committed; nothing may be attached before the configure
        Drawable,          // configured and acknowledged, with its EGL surface and context
        Uncovered,         // refused, configured at 0x0, or its EGL surface failed: left alone
    };

    std::uint32_t registryName = 0;
    std::uint32_t offeredVersion = 0; // of wl_output
    Stage stage = Stage::AwaitingConfigure;
    int width = 0; // the size the compositor configured, in the output's logical pixels
    int height = 0;
    int scale = 1;             // the output's integer scale: buffer pixels per logical pixel
    int refreshMilliHertz = 0; // of the output's current mode; 0 when it gives none
    bool waitingForFrame =
        false; // a frame was shown and the compositor has not yet asked for another
    // The back end's own protocol objects: made by OutputSurfaces::cover, freed by release.
    void* native = nullptr;

    int bufferWidth() const { return width * scale; }
    int bufferHeight() const { return height * scale; }
    // Seconds between two refreshes of the output (60 Hz when the output gives no rate).
    double refreshPeriod() const;
    // Drawable, and the compositor has asked for the next frame (or none was shown yet).
    bool readyForFrame() const { return stage == Stage::Drawable && !waitingForFrame; }
};

// What happens to an output's protocol objects, done by the back end that talks to the
// compositor.
class OutputSurfaces {
  public:
    // Binds the output and gives it a layer surface, committed without a buffer.
    virtual void cover(Output& output) = 0;
    // Acknowledges the first configure and makes the EGL window, surface and context at the
    // configured size. False when that fails; the reason is then on standard error.
    virtual bool makeDrawable(Output& output) = 0;
    // Acknowledges a later configure, or applies a new scale, to a drawable output.
    virtual void resize(Output& output) = 0;
    // Destroys the EGL surface and context, the EGL window, the layer surface and the surface,
    // in this order, whichever of them exist.
    virtual void uncover(Output& output) = 0;
    // Releases the output itself and frees the back end's record.
    virtual void release(Output& output) = 0;

  protected:
    ~OutputSurfaces() = default;
};

// What the saver does as outputs become drawable and go.
class OutputWatcher {
  public:
    // The output can be drawn on: its scene is made.
    virtual void outputDrawable(Output& output) = 0;
    // The output's surface is about to go: its scene goes first, in the output's own context.
    virtual void outputGoing(Output& output) = 0;

  protected:
    ~OutputWatcher() = default;
};

// The compositor's outputs in the order they were announced, each covered by one surface, and
// what becomes of them as the compositor configures, closes and removes them. An output that goes
// (its global removed, or its surface closed, whichever comes first) is torn down completely;
// what the compositor says later about it is ignored. The others are not touched.
class OutputList {
  public:
    OutputList(OutputSurfaces& surfaces, OutputWatcher& watcher)
        : surfaces_(surfaces), watcher_(watcher) {}
    ~OutputList();
    OutputList(const OutputList&) = delete;
    OutputList& operator=(const OutputList&) = delete;

    void announced(std::uint32_t registryName, std::uint32_t version);
    // A configure of the output's surface at this logical size.
    void configured(std::uint32_t registryName, int width, int height);
    // The output's scale or mode changed (its `done`).
    void changed(std::uint32_t registryName);
    void closed(std::uint32_t registryName);
    void removed(std::uint32_t registryName);

    // Every output, in the order they were announced.
    const std::vector<std::unique_ptr<Output>>& outputs() const { return outputs_; }
    Output* find(std::uint32_t registryName) const;
    // Whether every output has had its first configure (or has been left uncovered).
    bool settled() const;
    bool anyDrawable() const;

  private:
    void leaveUncovered(Output& output, const std::string& reason);
    void tearDown(Output& output);

    OutputSurfaces& surfaces_;
    OutputWatcher& watcher_;
    std::vector<std::unique_ptr<Output>> outputs_;
};

} // namespace platform::wayland
