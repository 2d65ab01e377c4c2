#pragma once

#include <string>
#include <vector>

#include "render/scene.h"

// The lines the frame-rate overlay shows, top line first: the frames per second with one
// decimal ("59.8 fps"), and the resolution the scene draws at ("full resolution", or
// "512x512 stretched" when it draws a smaller square and stretches it over the window).
std::vector<std::string> frameRateLines(double framesPerSecond, Resolution resolution);
