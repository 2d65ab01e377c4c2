#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/wayland/output_list.h"

// The output list driven by a fake registry: sway 1.7 headless cannot remove an output, nor
// close a surface or configure one at 0x0 on request, so these events come from the test. The
// fake back end and saver note, in order, what the list asks of them.
namespace {

using platform::wayland::Output;
using platform::wayland::OutputList;

class Journal final : public platform::wayland::OutputSurfaces,
                      public platform::wayland::OutputWatcher {
  public:
    void cover(Output& output) override { note("cover", output); }
    bool makeDrawable(Output& output) override {
        note("egl", output);
        return output.registryName != failingEgl;
    }
    void resize(Output& output) override {
        note("resize " + std::to_string(output.bufferWidth()) + "x" +
                 std::to_string(output.bufferHeight()),
             output);
    }
    void uncover(Output& output) override { note("uncover", output); }
    void release(Output& output) override { note("release", output); }
    void outputDrawable(Output& output) override { note("scene", output); }
    void outputGoing(Output& output) override { note("no scene", output); }

    // What was asked since the last look.
    std::string take() {
        std::string taken;
        for (const auto& entry : entries_) {
            taken += (taken.empty() ? "" : ", ") + entry;
        }
        entries_.clear();
        return taken;
    }

    std::uint32_t failingEgl = 0;

  private:
    void note(const std::string& what, const Output& output) {
        entries_.push_back(what + " " + std::to_string(output.registryName));
    }
    std::vector<std::string> entries_;
};

// The registry names of the outputs that can be drawn on, in the list's order.
std::string drawable(const OutputList& list) {
    std::string names;
    for (const auto& output : list.outputs()) {
        if (output->readyForFrame()) {
            names += (names.empty() ? "" : " ") + std::to_string(output->registryName);
        }
    }
    return names;
}

struct WaylandOutputs : ::testing::Test {
    // Three outputs announced and configured, the second one first.
    void SetUp() override {
        for (std::uint32_t name : {4u, 7u, 9u}) {
            list.announced(name, 4);
        }
        list.configured(7, 800, 600);
        list.configured(4, 640, 480);
        list.configured(9, 320, 200);
        journal.take();
    }

    Journal journal;
    OutputList list{journal, journal};
};

TEST_F(WaylandOutputs, CoversEachOutputAnnouncedAndDrawsOnceConfiguredInTheOrderAnnounced) {
    Journal fresh;
    OutputList other(fresh, fresh);
    other.announced(4, 4);
    other.announced(7, 4);
    EXPECT_FALSE(other.settled());
    EXPECT_EQ(fresh.take(), "cover 4, cover 7");
    other.configured(7, 800, 600);
    EXPECT_EQ(fresh.take(), "egl 7, scene 7");
    EXPECT_EQ(drawable(other), "7");
    other.configured(4, 640, 480);
    EXPECT_TRUE(other.settled());
    EXPECT_EQ(drawable(other), "4 7");
    EXPECT_EQ(drawable(list), "4 7 9");
}

// Whichever comes first, the global's removal or the surface's close, tears the output down
// completely and in order; the other is then ignored, and the other outputs are not touched.
TEST_F(WaylandOutputs, TearsAnOutputDownOnceWhenItGoesEitherWay) {
    struct Case {
        const char* first;
        const char* second;
    };
    for (const Case& order : {Case{"removed", "closed"}, Case{"closed", "removed"},
                              Case{"removed", "removed"}, Case{"closed", "closed"}}) {
        Journal journal;
        OutputList list(journal, journal);
        for (std::uint32_t name : {4u, 7u, 9u}) {
            list.announced(name, 4);
            list.configured(name, 640, 480);
        }
        journal.take();
        for (const std::string event : {order.first, order.second}) {
            event == "removed" ? list.removed(7) : list.closed(7);
        }
        EXPECT_EQ(journal.take(), "no scene 7, uncover 7, release 7")
            << order.first << " then " << order.second;
        EXPECT_EQ(drawable(list), "4 9") << order.first << " then " << order.second;
        list.configured(7, 640, 480); // a configure still on its way
        EXPECT_EQ(journal.take(), "");
    }
}

TEST_F(WaylandOutputs, TearsDownAnOutputStillWaitingForItsConfigure) {
    list.announced(12, 4);
    journal.take();
    list.removed(12);
    EXPECT_EQ(journal.take(), "uncover 12, release 12");
    EXPECT_TRUE(list.settled());
}

// An output configured at 0x0, or whose EGL surface fails, stays uncovered while the others
// draw; it is still released when it goes, and nothing more is made for it.
TEST_F(WaylandOutputs, LeavesAnOutputThatCannotBeDrawnOnUncovered) {
    struct Case {
        const char* name;
        int width;
        int height;
        bool eglFails;
        const char* asked;
    };
    const Case cases[] = {
        {"0x0", 0, 0, false, "uncover 12"},
        {"0 wide", 0, 480, false, "uncover 12"},
        {"EGL failure", 640, 480, true, "egl 12, uncover 12"},
    };
    for (const Case& testCase : cases) {
        Journal journal;
        OutputList list(journal, journal);
        list.announced(4, 4);
        list.configured(4, 640, 480);
        list.announced(12, 4);
        journal.failingEgl = testCase.eglFails ? 12 : 0;
        journal.take();
        list.configured(12, testCase.width, testCase.height);
        EXPECT_EQ(journal.take(), testCase.asked) << testCase.name;
        EXPECT_EQ(drawable(list), "4") << testCase.name;
        EXPECT_TRUE(list.settled()) << testCase.name;
        list.configured(12, 640, 480);
        list.closed(12);
        EXPECT_EQ(journal.take(), "release 12") << testCase.name;
        EXPECT_EQ(drawable(list), "4") << testCase.name;
    }
}

// A drawable output configured again at 0x0 loses its scene and its surface.
TEST_F(WaylandOutputs, UncoversADrawableOutputConfiguredAtNoSize) {
    list.configured(7, 0, 0);
    EXPECT_EQ(journal.take(), "no scene 7, uncover 7");
    EXPECT_EQ(drawable(list), "4 9");
}

TEST_F(WaylandOutputs, ResizesAtTheOutputsScale) {
    Output& output = *list.find(7);
    output.scale = 2;
    list.changed(7);
    EXPECT_EQ(journal.take(), "resize 1600x1200 7");
    list.configured(7, 1024, 768);
    EXPECT_EQ(journal.take(), "resize 2048x1536 7");
}

TEST(OutputRefresh, ComesFromTheModeInMilliHertzAnd60HzWithout) {
    Output output;
    EXPECT_DOUBLE_EQ(output.refreshPeriod(), 1.0 / 60);
    output.refreshMilliHertz = 144'000;
    EXPECT_DOUBLE_EQ(output.refreshPeriod(), 1.0 / 144);
}

} // namespace
