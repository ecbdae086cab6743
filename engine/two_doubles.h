// SPDX-License-Identifier: MIT
#pragma once

// Sums and products carried to about twice the precision of a double, for the few places where
// the bits one rounding drops decide the answer.

#include <cmath>

namespace numora {

// The value hi + lo, with |lo| at most about half an ulp of hi.
struct TwoDoubles {
    double hi;
    double lo;
};

// u + v exactly (Knuth's two-sum).
[[nodiscard]] inline TwoDoubles exact_sum(double u, double v) {
    const double sum = u + v;
    const double v_part = sum - u;
    return {sum, (u - (sum - v_part)) + (v - v_part)};
}

// u1 v1 + u2 v2 to about 2^-100 of the larger product, for finite factors whose products
// neither overflow nor underflow.
[[nodiscard]] inline TwoDoubles exact_dot(double u1, double v1, double u2, double v2) {
    const double p = u1 * v1;
    const double q = u2 * v2;
    const TwoDoubles sum = exact_sum(p, q);
    const double lo = sum.lo + (std::fma(u1, v1, -p) + std::fma(u2, v2, -q));
    const double hi = sum.hi + lo;
    return {hi, lo - (hi - sum.hi)};
}

// u + v and u * v for values hi + lo, to about 2^-104 of the result (of the larger term for a
// sum that cancels), as long as nothing overflows or underflows.
[[nodiscard]] inline TwoDoubles sum_of(TwoDoubles u, TwoDoubles v) {
    const TwoDoubles sum = exact_sum(u.hi, v.hi);
    const double lo = sum.lo + (u.lo + v.lo);
    const double hi = sum.hi + lo;
    return {hi, lo - (hi - sum.hi)};
}

[[nodiscard]] inline TwoDoubles product_of(TwoDoubles u, TwoDoubles v) {
    const double p = u.hi * v.hi;
    const double error = std::fma(u.hi, v.hi, -p) + (u.hi * v.lo + u.lo * v.hi);
    const double hi = p + error;
    return {hi, error - (hi - p)};
}

// numerator / denominator, both to about 2^-100, as hi + lo.
[[nodiscard]] inline TwoDoubles exact_quotient(TwoDoubles numerator, TwoDoubles denominator) {
    const double hi = numerator.hi / denominator.hi;
    const double residual =
        std::fma(-hi, denominator.hi, numerator.hi) + (numerator.lo - hi * denominator.lo);
    return {hi, residual / denominator.hi};
}

}  // namespace numora
