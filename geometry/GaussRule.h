#pragma once

// Gauss-Legendre rules on the natural square: n x n points, each with the
// product of the one-dimensional weights. n x n points integrate exactly
// every polynomial of degree 2n - 1 or less in each of xi and eta.

#include <cmath>
#include <vector>

struct GaussPoint {
    double xi = 0, eta = 0, weight = 0;
};

// n is 1, 2 or 3; the points go row by row, eta then xi rising.
inline std::vector<GaussPoint> gaussRule(int n) {
    std::vector<double> at, weights;
    switch (n) {
        case 1: at = {0}, weights = {2}; break;
        case 2: at = {-1 / std::sqrt(3.0), 1 / std::sqrt(3.0)}, weights = {1, 1}; break;
        default: at = {-std::sqrt(0.6), 0, std::sqrt(0.6)}, weights = {5.0 / 9, 8.0 / 9, 5.0 / 9}; break;
    }
    std::vector<GaussPoint> points;
    for (std::size_t j = 0; j < at.size(); ++j)
        for (std::size_t i = 0; i < at.size(); ++i) points.push_back({at[i], at[j], weights[i] * weights[j]});
    return points;
}
