#pragma once

#include <functional>
#include <vector>

// Milliseconds of one `draw` followed by glFinish, so the GPU's work is counted.
double frameMs(const std::function<void()>& draw);

double median(std::vector<double> values);

// The least-squares line y = intercept + slope x through the points.
struct Line {
    double intercept;
    double slope;
};
Line leastSquares(const std::vector<double>& x, const std::vector<double>& y);
