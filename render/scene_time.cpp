#include "render/scene_time.h"

#include <cmath>

// fmod is exact, and below the period gives the reading unchanged.
float sceneTime(double clockSeconds) {
    return static_cast<float>(std::fmod(clockSeconds, kSceneRepeatSeconds));
}
