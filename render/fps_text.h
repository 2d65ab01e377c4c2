#pragma once

#include <string>
#include <vector>

#include "render/resolution.h"

// The lines the frame-rate overlay shows, top line first: the frames per second with one
// decimal ("59.8 fps"), and the size the scene draws at ("full resolution", or
// "1152x648 (36%)" with its share of the window's pixels when it draws smaller and stretches).
std::vector<std::string> frameRateLines(double framesPerSecond, Resolution drawn, int windowWidth,
                                        int windowHeight);
