// SPDX-License-Identifier: MIT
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

// The rounding error of p = a * b, exactly, for the steps of a power (well inside the double
// range): from Veltkamp's splits (Dekker), or from one fused multiply-add where the processor
// has it. Both give the same value, the exact one.
template <bool fused>
[[nodiscard, gnu::always_inline]] inline double error_of_product(double a, double b, double p) {
    if constexpr (fused) {
        return std::fma(a, b, -p);
    } else {
        return product_error(split(a), split(b), p);
    }
}

// A value hi + lo that a power carries along, lo within about an ulp of hi.
struct WidePower {
    double hi;
    double lo;
};

// v^2 and v * a, the products exact and the terms of lo * lo left out: each to about 2^-104 of
// itself.
template <bool fused>
[[nodiscard, gnu::always_inline]] inline WidePower squared(WidePower v) {
    const double square = v.hi * v.hi;
    return {square, error_of_product<fused>(v.hi, v.hi, square) + (2.0 * v.hi) * v.lo};
}

template <bool fused>
[[nodiscard, gnu::always_inline]] inline WidePower times(WidePower v, double a) {
    const double product = v.hi * a;
    return {product, error_of_product<fused>(v.hi, a, product) + v.lo * a};
}

// a^n for a constant n >= 2 with lo carried along: n = 2 the exact square, an even n the square
// of a^(n/2), an odd n the product of a^(n-1) and a (the bits of n from the top). Each step is
// exact or off by about 2^-104 of the power, as long as every power on the way lies well inside
// 2^-900..2^900.
template <bool fused, int n>
[[nodiscard, gnu::always_inline]] inline WidePower wide_power(double a) {
    if constexpr (n == 2) {
        const double square = a * a;
        return {square, error_of_product<fused>(a, a, square)};
    } else if constexpr (n % 2 == 0) {
        return squared<fused>(wide_power<fused, n / 2>(a));
    } else {
        return times<fused>(wide_power<fused, n - 1>(a), a);
    }
}

// a^n rounded once, for a constant n or, with n from 3 to largest_exact_power, one known only
// when running.
template <bool fused, int n>
[[nodiscard, gnu::always_inline]] inline double integer_power(double a) {
    const WidePower power = wide_power<fused, n>(a);
    return power.hi + power.lo;
}

template <bool fused = false>
[[nodiscard]] inline double integer_power(double a, int n) {
    static_assert(largest_exact_power == 10, "a case for every whole exponent");
    switch (n) {
        case 3:
            return integer_power<fused, 3>(a);
        case 4:
            return integer_power<fused, 4>(a);
        case 5:
            return integer_power<fused, 5>(a);
        case 6:
            return integer_power<fused, 6>(a);
        case 7:
            return integer_power<fused, 7>(a);
        case 8:
            return integer_power<fused, 8>(a);
        case 9:
            return integer_power<fused, 9>(a);
        default:
            return integer_power<fused, 10>(a);
    }
}

// x86 processors may lack fused multiply-adds, so what uses them is compiled for them apart
// and chosen at run time; elsewhere it is compiled as it is, and not chosen.
#if defined(__x86_64__) || defined(__i386__)
#define NUMORA_FMA_TARGET gnu::target("fma")
#else
#define NUMORA_FMA_TARGET
#endif

// Whether the processor has fused multiply-adds, which integer_power<true> needs.
[[nodiscard]] inline bool has_fused_multiply_add() {
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

// integer_power with the processor's fused multiply-adds (real_branches.cpp, compiled where no
// product and sum are fused unasked).
[[nodiscard]] double fused_integer_power(double a, int n);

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
    using namespace real_branch_detail;
    if (!within_exact_power(a, n)) {
        return std::pow(a, n);
    }
    return has_fused_multiply_add() ? fused_integer_power(a, n) : integer_power(a, n);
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
