#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "render/resolution.h"

// The frame report that HOLLOWLIGHT_REPORT_FRAMES asks for: about once a second a line
//     frames CLOCK COUNT...
// with the saver's clock in seconds (three decimals) and the number of frames each window has
// drawn so far, the primary monitor's window first; and for each window, at its first frame and
// whenever the size it draws at changes, a line
//     resolution INDEX full    or    resolution INDEX WIDTHxHEIGHT
// with the window's place among those counts (from 0) and the size it draws at and stretches.
class FrameReport {
  public:
    // Reports to `out` when the environment asks for it, otherwise never.
    static FrameReport fromEnvironment(std::FILE* out);

    FrameReport(bool enabled, std::FILE* out) : enabled_(enabled), out_(out) {}

    // Writes the line when a second has passed since the last one (the first at once).
    void writeIfDue(double now, const std::vector<std::int64_t>& frameCounts);

    void writeResolution(int windowIndex, Resolution resolution);

    // The lines for those readings.
    static std::string line(double now, const std::vector<std::int64_t>& frameCounts);
    static std::string resolutionLine(int windowIndex, Resolution resolution);

  private:
    void write(const std::string& line);

    bool enabled_;
    std::FILE* out_;
    std::optional<double> lastWritten_;
};
