#pragma once

#include <numbers>

// The picture repeats: the camera's path every 10π seconds, the flicker every 1/0.15 seconds.
// 2260π seconds (about 7100 s) is 226 camera periods and 1065 flicker periods short of 9e-5 of
// one, the closest match of the two below three hours: starting the scene time again after it
// shows no seam.
inline constexpr double kSceneRepeatSeconds = 2260.0 * std::numbers::pi;

// The time the scene is drawn at for a reading of the saver's clock: the reading itself below
// kSceneRepeatSeconds, and modulo it from there on, so that the 32-bit time the shader gets
// keeps steps under half a millisecond however long the saver runs. The reduction is made in
// double precision, before the conversion.
float sceneTime(double clockSeconds);
