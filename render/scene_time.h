#pragma once

#include <numbers>

// The picture repeats: the camera's path every 10π seconds, the flicker every 1/0.15 seconds.
// 2260π seconds (about 7100 s) is 226 camera periods and falls within 9e-5 of a flicker period
// of a whole number of them (1065): a frame at a clock reading of this much more shows no seam.
inline constexpr double kSceneRepeatSeconds = 2260.0 * std::numbers::pi;

// The time the scene is drawn at for a reading of the saver's clock: the reading itself below
// kSceneRepeatSeconds, and modulo it from there on, so that the 32-bit time the shader gets
// keeps steps under half a millisecond however long the saver runs. The reduction is made in
// double precision, before the conversion.
float sceneTime(double clockSeconds);
