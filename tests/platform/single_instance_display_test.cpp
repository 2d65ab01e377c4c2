#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

#include "platform/single_instance.h"

namespace {

// The guard is held per display: a saver on another Wayland compositor (or X display) is no
// second instance of this one, and one on the same is.
TEST(SingleInstance, IsHeldPerXDisplayAndPerCompositor) {
    const std::string name = "hollowlight-test-guard-" + std::to_string(getpid());
    setenv("DISPLAY", ":97", 1);
    setenv("WAYLAND_DISPLAY", "wayland-test-a", 1);
    EXPECT_TRUE(platform::acquireNamedGuard(name));
    EXPECT_FALSE(platform::acquireNamedGuard(name)) << "the first one still holds it";
    setenv("WAYLAND_DISPLAY", "wayland-test-b", 1);
    EXPECT_TRUE(platform::acquireNamedGuard(name)) << "another compositor";
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_TRUE(platform::acquireNamedGuard(name)) << "X11 alone";
    setenv("DISPLAY", ":98", 1);
    EXPECT_TRUE(platform::acquireNamedGuard(name)) << "another X display";
}

} // namespace
