#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

// The frame report that HOLLOWLIGHT_REPORT_FRAMES asks for: about once a second a line
//     frames CLOCK COUNT...
// with the saver's clock in seconds (three decimals) and the number of frames each window has
// drawn so far, the primary monitor's window first.
class FrameReport {
  public:
    // Reports to `out` when the environment asks for it, otherwise never.
    static FrameReport fromEnvironment(std::FILE* out);

    FrameReport(bool enabled, std::FILE* out) : enabled_(enabled), out_(out) {}

    // Writes the line when a second has passed since the last one (the first at once).
    void writeIfDue(double now, const std::vector<long>& frameCounts);

    // The line for those readings.
    static std::string line(double now, const std::vector<long>& frameCounts);

  private:
    bool enabled_;
    std::FILE* out_;
    std::optional<double> lastWritten_;
};
