/*
 * Helpers for the benchmarks: one frame's wall time including the GPU's work, a median, and a
 * least-squares line fit.
 */
#include "frame_timing.h"

#include <algorithm>
#include <chrono>

#include "render/gl.h"

double frameMs(const std::function<void()>& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    glFinish();
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    return elapsed.count();
}

double median(std::vector<double> values) {
    // The copy is only partly reordered. For an even count the upper middle value is returned, so
    // {1,2,3,4} gives 3. The vector must hold at least one value.
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

Line leastSquares(const std::vector<double>& x, const std::vector<double>& y) {
    const double n = static_cast<double>(x.size());
    double sumX = 0.0, sumY = 0.0, sumXX = 0.0, sumXY = 0.0;
    for (size_t i = 0; i < x.size(); ++i) {
        sumX += x[i];
        sumY += y[i];
        sumXX += x[i] * x[i];
        sumXY += x[i] * y[i];
    }
    // This needs at least two distinct x values, or the denominator is zero. For example, the
    // points (0,1), (1,3) and (2,5) give slope (39−27)/(15−9) = 2 and intercept (9−6)/3 = 1.
    const double slope = (n * sumXY - sumX * sumY) / (n * sumXX - sumX * sumX);
    return {(sumY - slope * sumX) / n, slope};
}
