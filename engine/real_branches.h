#pragma once

// The real branches of the operations, each written once: the operations themselves take them,
// and so does run_program's shortcut for real operands, so the two can never drift apart.

#include <cmath>
#include <iterator>

#include "common/math_constants.h"
#include "engine/function_support.h"
#include "engine/trig_mode.h"

namespace numora {

// The largest whole exponent that real_power multiplies out.
inline constexpr int largest_exact_power = 10;

namespace real_branch_detail {

// Veltkamp's split: hi holds the upper 26 bits of a, and hi + lo == a exactly.
struct Split {
    double hi;
    double lo;
};

[[nodiscard]] inline Split split(double a) {
    const double t = 134217729.0 * a;  // 2^27 + 1
    const double hi = t - (t - a);
    return {hi, a - hi};
}

// The rounding error of p = a * b (Dekker): a * b == p + error exactly, as long as nothing
// overflows or underflows.
[[nodiscard]] inline double product_error(Split a, Split b, double p) {
    return ((a.hi * b.hi - p) + a.hi * b.lo + a.lo * b.hi) + a.lo * b.lo;
}

// A value hi + lo that a power carries along, lo within about an ulp of hi.
struct WidePower {
    double hi;
    double lo;
};

// v^2 and v * a (x the split of a), the products exact and the terms of lo * lo left out: each
// to about 2^-104 of itself.
[[nodiscard]] inline WidePower squared(WidePower v) {
    const double square = v.hi * v.hi;
    const Split h = split(v.hi);
    return {square, product_error(h, h, square) + (2.0 * v.hi) * v.lo};
}

[[nodiscard]] inline WidePower times(WidePower v, double a, Split x) {
    const double product = v.hi * a;
    return {product, product_error(split(v.hi), x, product) + v.lo * a};
}

// a^n for n >= 2, bit by bit from the top: the exact square of a, then a product with a where
// the next bit is set, a square for each further bit, rounded once at the end. Each step is exact
// or off by about 2^-104 of the power, as long as every power on the way lies well inside
// 2^-900..2^900. With n a constant the loop unrolls into straight code.
[[nodiscard, gnu::always_inline]] inline double integer_power(double a, int n) {
    int top = 1;
    while ((n >> (top + 1)) != 0) {
        ++top;
    }
    const Split x = split(a);
    const double square = a * a;
    WidePower power = {square, product_error(x, x, square)};
    for (int bit = top - 1; bit >= 0; --bit) {
        if (bit != top - 1) {
            power = squared(power);
        }
        if (((n >> bit) & 1) != 0) {
            power = times(power, a, x);
        }
    }
    return power.hi + power.lo;
}

// The |a| for which integer_power(a, n) is exact to about 2^-104: 2^-(900 / n) < |a| < 2^(900 / n).
struct ExactPowerRange {
    double low;
    double high;
};

[[nodiscard]] constexpr ExactPowerRange exact_power_range_of(int n) {
    ExactPowerRange range = {1.0, 1.0};
    for (int k = 0; k < 900 / n; ++k) {
        range.low *= 0.5;
        range.high *= 2.0;
    }
    return range;
}

// By n, from 0 to largest_exact_power; those below 3 are not used.
inline constexpr ExactPowerRange exact_power_range[] = {
    {},
    {},
    {},
    exact_power_range_of(3),
    exact_power_range_of(4),
    exact_power_range_of(5),
    exact_power_range_of(6),
    exact_power_range_of(7),
    exact_power_range_of(8),
    exact_power_range_of(9),
    exact_power_range_of(10),
};
static_assert(std::size(exact_power_range) == largest_exact_power + 1);

// Whether integer_power(a, n) holds for a: |a| within its range (neither 0, inf nor NaN).
[[nodiscard, gnu::always_inline]] inline bool within_exact_power(double a, int n) {
    return std::fabs(a) > exact_power_range[n].low && std::fabs(a) < exact_power_range[n].high;
}

}  // namespace real_branch_detail

// a^n for a whole n from 3 to largest_exact_power, as real_power gives it.
[[nodiscard]] inline double whole_power(double a, int n) {
    return real_branch_detail::within_exact_power(a, n) ? real_branch_detail::integer_power(a, n)
                                                        : std::pow(a, n);
}

// a^c for real a and c: pow as it comes (NaN for a negative base with a fractional exponent,
// inf for 0 to a negative power), except that whole powers from 2 to largest_exact_power are
// multiplied out, being the powers integrands use most and pow's slowest customers. a * a is the
// correctly rounded square, never less exact than pow, and agrees with pow on zeros of either
// sign, infinities, NaNs, overflow and underflow. From the cube on, the power is carried to about
// twice the precision and rounded once (integer_power): correctly rounded unless the true power
// lies within about 2^-100 of itself of a halfway point between two doubles (none of 60 million
// sampled values for each n did), where pow misrounds about one in a thousand, and in a fraction
// of pow's time. Such powers of zeros, infinities, NaNs and of values whose power comes near
// overflow or underflow stay with pow.
[[nodiscard]] inline double real_power(double a, double c) {
    if (c == 2.0) {
        return a * a;
    }
    if (c >= 3.0 && c <= largest_exact_power) {
        const int n = static_cast<int>(c);
        if (n == c) {
            return whole_power(a, n);
        }
    }
    return std::pow(a, c);
}

// In degrees mode the real branches of cos, sin and tan take their argument in degrees, and those
// of acos, asin, atan and atan2 give their result so.
[[nodiscard]] inline double argument_in_radians(double x, TrigMode mode) {
    return mode == TrigMode::degrees ? (PI * x) * function_support::one_180th : x;
}

[[nodiscard]] inline double angle_in_mode(double radians, TrigMode mode) {
    return mode == TrigMode::degrees ? radians * 180.0 / PI : radians;
}

// The real branches of the one-argument built-in functions (builtin_function_table.h names each
// function's own, and whether it takes or gives an angle in the trig mode). Each replaces x by
// the function's value at x, angles in radians, and returns true, or returns false and keeps x
// when x lies outside the function's domain.
using RealBranch = bool (*)(double& x);

// Whether a branch is there, told by the template argument rather than by comparing the address
// with nullptr, which GCC does not take as a constant expression under -fsanitize=undefined.
template <RealBranch real>
inline constexpr bool is_real_branch = true;
template <>
inline constexpr bool is_real_branch<nullptr> = false;

[[nodiscard]] inline bool real_cos(double& x) {
    x = std::cos(x);
    return true;
}

[[nodiscard]] inline bool real_sin(double& x) {
    x = std::sin(x);
    return true;
}

[[nodiscard]] inline bool real_tan(double& x) {
    x = std::tan(x);
    return true;
}

[[nodiscard]] inline bool real_acos(double& x) {
    if (x < -1.0 || x > 1.0) {
        return false;
    }
    x = std::acos(x);
    return true;
}

[[nodiscard]] inline bool real_asin(double& x) {
    if (x < -1.0 || x > 1.0) {
        return false;
    }
    x = std::asin(x);
    return true;
}

[[nodiscard]] inline bool real_atan(double& x) {
    x = std::atan(x);
    return true;
}

// log and ln.
[[nodiscard]] inline bool real_log(double& x) {
    if (x <= 0.0) {
        return false;
    }
    x = std::log(x);
    return true;
}

[[nodiscard]] inline bool real_log10(double& x) {
    if (x <= 0.0) {
        return false;
    }
    x = std::log10(x);
    return true;
}

[[nodiscard]] inline bool real_exp(double& x) {
    x = std::exp(x);
    return true;
}

[[nodiscard]] inline bool real_sqrt(double& x) {
    if (x < 0.0) {
        return false;
    }
    x = std::sqrt(x);
    return true;
}

[[nodiscard]] inline bool real_abs(double& x) {
    x = std::fabs(x);
    return true;
}

[[nodiscard]] inline bool real_cosh(double& x) {
    x = std::cosh(x);
    return true;
}

[[nodiscard]] inline bool real_sinh(double& x) {
    x = std::sinh(x);
    return true;
}

[[nodiscard]] inline bool real_tanh(double& x) {
    x = std::tanh(x);
    return true;
}

// atan2(a, c) for real a and c: the angle of the point (c, a), in the trig mode.
[[nodiscard]] inline double real_atan2(double a, double c, TrigMode mode) {
    return angle_in_mode(std::atan2(a, c), mode);
}

}  // namespace numora
