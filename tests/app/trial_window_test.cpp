/*
 * Checks trialWindowSize against a table of available spaces and the window sizes expected for
 * them, naming the space in each failure.
 */
#include <gtest/gtest.h>

#include "app/trial_window.h"

namespace {

struct SizeCase {
    int availableWidth;
    int availableHeight;
    int width;
    int height;
};

// 1280x720 where it fits; otherwise the largest 16:9 size inside the space, never below 16x9.
const SizeCase kCases[] = {
    {1920, 1080, 1280, 720}, {1280, 720, 1280, 720}, {1280, 1024, 1280, 720},
    {1024, 768, 1024, 576},  {1280, 600, 1066, 600}, {800, 4000, 800, 450},
    {10, 10, 16, 9},
};

// For 1280x600 the height limits: 600 * 16 / 9 is about 1066.7, expected as 1066.
TEST(TrialWindowSize, FitsThePreferredSizeIntoTheScreen) {
    for (const auto& [availableWidth, availableHeight, width, height] : kCases) {
        const WindowSize size = trialWindowSize(availableWidth, availableHeight);
        EXPECT_EQ(size.width, width) << availableWidth << "x" << availableHeight;
        EXPECT_EQ(size.height, height) << availableWidth << "x" << availableHeight;
    }
}

} // namespace
