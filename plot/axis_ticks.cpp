// SPDX-License-Identifier: MIT
#include "plot/axis_ticks.h"

#include <algorithm>
#include <cmath>

namespace numora {
namespace {

// Beyond this many steps from zero a tick's index no longer holds in the integers a double
// counts exactly.
constexpr double largest_index = 1e15;

[[nodiscard]] double power_of_ten(int exponent) {
    return std::pow(10.0, static_cast<double>(exponent));
}

// The ticks of a given step that fall within low..high.
[[nodiscard]] AxisTicks ticks_of(int mantissa, int exponent, double low, double high) {
    AxisTicks ticks;
    ticks.mantissa = mantissa;
    ticks.exponent = exponent;
    const double step = ticks.step();
    const double first = std::ceil(low / step);
    const double last = std::floor(high / step);
    if (!(std::fabs(first) <= largest_index && std::fabs(last) <= largest_index) || last < first) {
        return ticks;
    }
    ticks.first = static_cast<std::int64_t>(first);
    ticks.count = static_cast<int>(std::min(last - first + 1.0, 1e6));
    return ticks;
}

}  // namespace

double AxisTicks::step() const {
    return exponent >= 0 ? mantissa * power_of_ten(exponent) : mantissa / power_of_ten(-exponent);
}

double AxisTicks::value(int k) const {
    const double multiple = static_cast<double>(first + k) * mantissa;
    // A negative power of ten is inexact; dividing by the exact positive one rounds once.
    return exponent >= 0 ? multiple * power_of_ten(exponent) : multiple / power_of_ten(-exponent);
}

AxisTicks axis_ticks(double low, double high, int max_count) {
    const double raw = (high - low) / std::max(1, max_count);
    if (!(raw > 0.0) || !std::isfinite(raw)) {
        return {};
    }
    int exponent = static_cast<int>(std::floor(std::log10(raw)));
    const double base = power_of_ten(exponent);
    int mantissa = 10;
    for (const int candidate : {1, 2, 5}) {
        if (candidate * base >= raw * (1.0 - 1e-12)) {
            mantissa = candidate;
            break;
        }
    }
    if (mantissa == 10) {
        mantissa = 1;
        ++exponent;
    }
    return ticks_of(mantissa, exponent, low, high);
}

AxisTicks coarser_ticks(const AxisTicks& ticks, double low, double high) {
    switch (ticks.mantissa) {
        case 1:
            return ticks_of(2, ticks.exponent, low, high);
        case 2:
            return ticks_of(5, ticks.exponent, low, high);
        default:
            return ticks_of(1, ticks.exponent + 1, low, high);
    }
}

}  // namespace numora
