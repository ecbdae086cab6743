// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace numora {

// The ticks of one axis: every multiple of a step of 1, 2 or 5 times a power of ten that lies
// within the axis, tick k at (first + k) * step.
struct AxisTicks {
    int mantissa = 1;  // 1, 2 or 5
    int exponent = 0;  // step = mantissa * 10^exponent
    std::int64_t first = 0;
    int count = 0;

    [[nodiscard]] double step() const;
    // The value of tick k, the multiple rounded once: 3 * 0.1 is 0.3, not 0.30000000000000004.
    [[nodiscard]] double value(int k) const;
};

// The finest 1-2-5 ticks of low..high with at most max_count of them (at least 1).
[[nodiscard]] AxisTicks axis_ticks(double low, double high, int max_count);

// The ticks of the next coarser step (1 -> 2 -> 5 -> 10) over the same axis, where labels
// would not fit.
[[nodiscard]] AxisTicks coarser_ticks(const AxisTicks& ticks, double low, double high);

}  // namespace numora
