#pragma once

#include <cstdint>

// The size a scene draws at: that of the window it draws for, kept up to date by whoever owns
// the window.
struct DrawingSize {
    std::int32_t screenWidth = 0;
    std::int32_t screenHeight = 0;
    float screenAspect = 0.0f;

    // Sets all three at once. A minimised window reports a height of 0; the aspect then keeps its
    // last value instead of becoming infinite.
    void set(std::int32_t width, std::int32_t height) {
        screenWidth = width;
        screenHeight = height;
        if (height > 0) {
            screenAspect = static_cast<float>(width) / static_cast<float>(height);
        }
    }
};
