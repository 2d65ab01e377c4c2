#pragma once

struct GLFWwindow;

struct WindowSize {
    int width;
    int height;
};

// The size of the window that --window opens: 1280x720, or the largest size of that shape that
// fits the space the screen offers for windows (and at least 16x9).
WindowSize trialWindowSize(int availableWidth, int availableHeight);

// trialWindowSize for the primary monitor's work area (the preferred size when it cannot be read).
WindowSize trialWindowSizeOnThisScreen();

// Opens that ordinary, resizable, decorated window on the desktop, titled "Hollowlight", with the
// current hints. Escape closes it; no other key does anything. Null when it cannot be opened.
GLFWwindow* openTrialWindow(WindowSize size);
