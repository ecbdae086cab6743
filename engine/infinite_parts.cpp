// SPDX-License-Identifier: MIT
#include "engine/infinite_parts.h"

#include <cmath>

namespace numora {
namespace {

bool one_part_infinite(double x, double y) {
    return (std::isinf(x) || std::isinf(y)) && !std::isnan(x) && !std::isnan(y);
}

}  // namespace

double times_overflowed(double u, double v) {
    const double product = u * v;
    if (std::isnan(product) && (u == 0.0 || v == 0.0) && !std::isnan(u) && !std::isnan(v)) {
        return std::copysign(0.0, std::copysign(1.0, u) * std::copysign(1.0, v));
    }
    return product;
}

bool cosh_at_infinite_part(double x, double y, double& re, double& im) {
    if (!one_part_infinite(x, y)) {
        return false;
    }
    if (std::isinf(y)) {
        // cos y has no limit: NaN, except that cosh x * cos y is infinite for an infinite x,
        // and sinh 0 * sin y is 0.
        re = std::isinf(x) ? HUGE_VAL : NAN;
        im = x == 0.0 ? 0.0 : NAN;
        return true;
    }
    re = HUGE_VAL * std::cos(y);            // +inf cis y
    im = times_overflowed(x, std::sin(y));  // x is the infinite sinh x, which keeps its sign
    return true;
}

bool sinh_at_infinite_part(double x, double y, double& re, double& im) {
    if (!one_part_infinite(x, y)) {
        return false;
    }
    if (std::isinf(y)) {
        // As for cosh: sinh x * cos y keeps the infinity and sinh 0 the zero of x.
        re = std::isinf(x) || x == 0.0 ? x : NAN;
        im = NAN;
        return true;
    }
    re = x * std::cos(y);
    im = times_overflowed(HUGE_VAL, std::sin(y));
    return true;
}

bool tanh_at_infinite_part(double x, double y, double& re, double& im) {
    if (!one_part_infinite(x, y)) {
        return false;
    }
    if (!std::isinf(x)) {
        re = NAN;  // tan y has no limit
        im = NAN;
        return true;
    }
    re = std::copysign(1.0, x);
    im = std::copysign(0.0, std::isinf(y) ? y : std::sin(2.0 * y));
    return true;
}

}  // namespace numora
