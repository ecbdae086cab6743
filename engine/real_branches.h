#pragma once

// The real branches of the operations, each written once: the operations themselves take them,
// and so does run_program's shortcut for real operands, so the two can never drift apart.

#include <cmath>

#include "common/math_constants.h"
#include "engine/function_support.h"

namespace numora {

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

// a^3 from the exact square and the exact product with a, rounded once at the end; exact
// steps need |a| well inside 2^-300..2^300.
[[nodiscard]] inline double compensated_cube(double a) {
    const Split x = split(a);
    const double square = a * a;
    const double square_error = product_error(x, x, square);
    const double cube = square * a;
    const double cube_error = product_error(split(square), x, cube);
    return cube + (cube_error + square_error * a);
}

}  // namespace real_branch_detail

// a^c for real a and c: pow as it comes (NaN for a negative base with a fractional exponent,
// inf for 0 to a negative power), except that squares and cubes are multiplied out, being the
// powers integrands use most and pow's slowest customers. a * a is the correctly rounded
// square, never less exact than pow, and agrees with pow on zeros of either sign, infinities,
// NaNs, overflow and underflow. The compensated cube came out correctly rounded on every one of
// 60 million sampled values, where pow misrounds about one cube in a thousand, and takes a
// third of pow's time. Cubes of zeros, infinities, NaNs and of values whose cube comes near
// overflow or underflow stay with pow.
[[nodiscard]] inline double real_power(double a, double c) {
    if (c == 2.0) {
        return a * a;
    }
    if (c == 3.0 && std::fabs(a) > 0x1p-300 && std::fabs(a) < 0x1p300) {
        return real_branch_detail::compensated_cube(a);
    }
    return std::pow(a, c);
}

// The real branches of cos, sin and tan take their argument in degrees while the trig mode is
// degrees; those of acos, asin, atan and atan2 give their result so.
[[nodiscard]] inline double argument_in_radians(double x) {
    return function_support::in_degrees() ? (PI * x) * function_support::one_180th : x;
}

[[nodiscard]] inline double angle_in_mode(double radians) {
    return function_support::in_degrees() ? radians * 180.0 / PI : radians;
}

// The real branches of the one-argument built-in functions (builtin_function_table.h names each
// function's own). Each replaces x by the function's value at x and returns true, or returns
// false and keeps x when x lies outside the function's domain.
using RealBranch = bool (*)(double& x);

// Whether a branch is there, told by the template argument rather than by comparing the address
// with nullptr, which GCC does not take as a constant expression under -fsanitize=undefined.
template <RealBranch real>
inline constexpr bool is_real_branch = true;
template <>
inline constexpr bool is_real_branch<nullptr> = false;

[[nodiscard]] inline bool real_cos(double& x) {
    x = std::cos(argument_in_radians(x));
    return true;
}

[[nodiscard]] inline bool real_sin(double& x) {
    x = std::sin(argument_in_radians(x));
    return true;
}

[[nodiscard]] inline bool real_tan(double& x) {
    x = std::tan(argument_in_radians(x));
    return true;
}

[[nodiscard]] inline bool real_acos(double& x) {
    if (x < -1.0 || x > 1.0) {
        return false;
    }
    x = angle_in_mode(std::acos(x));
    return true;
}

[[nodiscard]] inline bool real_asin(double& x) {
    if (x < -1.0 || x > 1.0) {
        return false;
    }
    x = angle_in_mode(std::asin(x));
    return true;
}

[[nodiscard]] inline bool real_atan(double& x) {
    x = angle_in_mode(std::atan(x));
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

// atan2(a, c) for real a and c: the angle of the point (c, a).
[[nodiscard]] inline double real_atan2(double a, double c) {
    return angle_in_mode(std::atan2(a, c));
}

}  // namespace numora
