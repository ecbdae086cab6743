// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

namespace numora {

// Sets r to exactly 0 when max(|p|, |q|) is 0 or |r| < 2.5 * 2^-52 * max(|p|, |q|): the noise
// left when two nearly equal terms p and q cancel in a sum or difference r.
void clean_roundoff(double p, double q, double& r);

// Whether u * v neither overflowed nor lost digits to underflow (a zero factor is always fine).
// A quotient whose divisor's square and cross products are all in range is computed by the
// plain formula; otherwise with exponents kept apart (engine/scaled_quotient.h).
[[nodiscard]] inline bool product_in_range(double u, double v) {
    return u == 0.0 || v == 0.0 || std::isnormal(u * v);
}

// sqrt(x^2 + y^2) and 0.5 * ln(x^2 + y^2), also where the squares themselves leave the double
// range (|z| beyond about 1e154 or below 1e-154); bit for bit the plain formulas elsewhere.
[[nodiscard]] double modulus_of(double x, double y);
[[nodiscard]] double log_modulus_of(double x, double y);

// Arithmetic on complex values a + bi (first operand) and c + di (second). Each returns true, or
// false with the error code set and both result parts 0. In a product or quotient an exactly zero
// part times an infinite one contributes nothing (2 * 1e400i is 0 + inf i); a zero operand times an
// infinity is NaN, as for reals.
[[nodiscard]] bool complex_add(double a, double b, double c, double d, double& re, double& im);
[[nodiscard]] bool complex_subtract(double a, double b, double c, double d, double& re, double& im);
[[nodiscard]] bool complex_multiply(double a, double b, double c, double d, double& re, double& im);
// Fails with 2017 when c and d are both 0. Over a real or an imaginary divisor each part is
// divided on its own and correctly rounded (a real quotient is a / c); otherwise the formula,
// and where its products leave the double range, the correctly rounded quotient.
[[nodiscard]] bool complex_divide(double a, double b, double c, double d, double& re, double& im);
[[nodiscard]] bool complex_negate(double a, double b, double& re, double& im);
// Real branch (complex_mode 0 and b == d == 0): real_power(a, c) (engine/real_branches.h);
// otherwise the complex power.
[[nodiscard]] bool complex_power(double a, double b, double c, double d, double& re, double& im);

}  // namespace numora
