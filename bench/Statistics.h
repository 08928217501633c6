#pragma once

// Quantiles of measured times, for the benchmarks' medians and quartiles.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace bench {

// The q-quantile (0..1) of `values`, interpolated between the two nearest ranks.
inline double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double position = q * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    const double part = position - static_cast<double>(below);
    return values[below] + (values[above] - values[below]) * part;
}

inline double Median(const std::vector<double>& values) {
    return Quantile(values, 0.5);
}

struct Summary {
    double q1, median, q3;
};

inline Summary Summarise(const std::vector<double>& values) {
    return {Quantile(values, 0.25), Quantile(values, 0.5), Quantile(values, 0.75)};
}

} // namespace bench
