// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

namespace numora {

// The numeric routines measure convergence in agreeing decimal digits: the integer part,
// truncated towards zero, of 0.5 - log10(difference / scale). A difference of 0 (or an
// infinite scale) agrees in every digit; a not-a-number ratio agrees in none, so a routine fed
// a NaN never takes it for convergence. The result is kept within +-1000.
[[nodiscard]] inline int agreeing_digits(double difference, double scale) {
    const double digits = 0.5 - std::log10(difference / scale);
    if (!(digits > -1000.0)) {
        return -1000;
    }
    if (digits > 1000.0) {
        return 1000;
    }
    return static_cast<int>(digits);
}

}  // namespace numora
