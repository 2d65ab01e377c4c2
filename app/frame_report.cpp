/*
 * Writes the frame report to a file stream, and only when it is enabled. writeIfDue limits the
 * "frames" lines to about one per second, while writeResolution writes at once. Both hand a
 * finished line to write, which adds the newline and flushes.
 */
#include "app/frame_report.h"

#include <cstdlib>

namespace {

constexpr double kReportIntervalSeconds = 1.0;

} // namespace

FrameReport FrameReport::fromEnvironment(std::FILE* out) {
    // Any non-empty value turns the report on, "0" included; an unset or empty variable turns it
    // off.
    const char* asked = std::getenv("HOLLOWLIGHT_REPORT_FRAMES");
    return FrameReport(asked != nullptr && asked[0] != '\0', out);
}

void FrameReport::writeIfDue(double now, const std::vector<std::int64_t>& frameCounts) {
    // The first call always writes, because lastWritten_ is still empty. After a line at 10.0, a
    // call at 10.9 is skipped and one at 11.2 writes and becomes the new base.
    if (!enabled_ || (lastWritten_ && now - *lastWritten_ < kReportIntervalSeconds)) {
        return;
    }
    lastWritten_ = now;
    write(line(now, frameCounts));
}

void FrameReport::writeResolution(int windowIndex, Resolution resolution) {
    if (enabled_) {
        write(resolutionLine(windowIndex, resolution));
    }
}

void FrameReport::write(const std::string& line) {
    const std::string text = line + "\n";
    std::fputs(text.c_str(), out_);
    // Flushed after each line, so a reader on a pipe gets each line as it is written.
    std::fflush(out_);
}

std::string FrameReport::line(double now, const std::vector<std::int64_t>& frameCounts) {
    char clock[32];
    // For example, now = 12.34567 with counts 40 and 38 gives "frames 12.346 40 38".
    std::snprintf(clock, sizeof clock, "%.3f", now);
    std::string text = std::string("frames ") + clock;
    for (const std::int64_t count : frameCounts) {
        text += ' ' + std::to_string(count);
    }
    return text;
}

std::string FrameReport::resolutionLine(int windowIndex, Resolution resolution) {
    const std::string size = resolution.full ? "full"
                                             : std::to_string(resolution.width) + 'x' +
                                                   std::to_string(resolution.height);
    return "resolution " + std::to_string(windowIndex) + ' ' + size;
}
