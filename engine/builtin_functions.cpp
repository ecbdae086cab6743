// SPDX-License-Identifier: MIT
// Logarithms, exp, sqrt, abs, fact, the hyperbolic functions and the part-by-part functions.
#include "engine/builtin_functions.h"

#include <cmath>
#include <numbers>

#include "engine/builtin_function_table.h"
#include "engine/complex_arithmetic.h"
#include "engine/function_support.h"
#include "engine/infinite_parts.h"

namespace numora {

using namespace function_support;

namespace {

// The complex natural logarithm of a non-zero z.
void complex_log(double x, double y, double& re, double& im) {
    // A negative zero y counts as +0, so that log(-1) is PI i rather than -PI i.
    const double angle_y = y == 0.0 ? 0.0 : y;
    re = log_modulus_of(x, y);
    im = std::atan2(angle_y, x);
}

}  // namespace

int sign_with_tiebreak(double p, double q) {
    if (p == 0.0 && q == 0.0) {
        return 0;
    }
    if (p > 0.0 || (p == 0.0 && q > 0.0)) {
        return 1;
    }
    return -1;
}

double truncate_to_integer(double v) {
    // Adding +0 turns the -0 of int(-0.5) into the 0 the user expects.
    return std::trunc(v) + 0.0;
}

bool complex_modulus(double x, double y, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result<token_abs>(x, re, im);
    }
    return real_result(modulus_of(x, y), re, im);
}

double complex_modulus(double x, double y) {
    double re = 0.0;
    double im = 0.0;
    (void)complex_modulus(x, y, re, im);
    return re;
}

bool function_log(double x, double y, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result<token_log>(x, re, im);
    }
    if (x == 0.0 && y == 0.0) {
        return fail(error_log_of_zero, re, im);
    }
    complex_log(x, y, re, im);
    return true;
}

bool function_log10(double x, double y, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result<token_log10>(x, re, im);
    }
    if (x == 0.0 && y == 0.0) {
        return fail(error_log10_of_zero, re, im);
    }
    complex_log(x, y, re, im);
    re /= std::numbers::ln10;
    im /= std::numbers::ln10;
    return true;
}

bool function_exp(double x, double y, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result<token_exp>(x, re, im);
    }
    const double magnitude = std::exp(x);
    return complex_result(magnitude * std::cos(y), times_overflowed(magnitude, std::sin(y)), re,
                          im);
}

bool function_sqrt(double x, double y, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result<token_sqrt>(x, re, im);
    }
    const double r = modulus_of(x, y);
    const int s = sign_with_tiebreak(y, -x);
    if (!(std::fabs(x) > std::fabs(y))) {
        return complex_result(0.5 * std::sqrt(2.0 * (r + x)),
                              s * (0.5 * std::sqrt(2.0 * r - 2.0 * x)), re, im);
    }
    // Of r + x and r - x one cancels once |y| is small against |x| (sqrt(4-1e-7i) lost its
    // imaginary part from the second digit): take the other, and the smaller part from the
    // product of the two parts, which is |y| / 2.
    if (x > 0.0) {
        const double real = 0.5 * std::sqrt(2.0 * (r + x));
        return complex_result(real, s * (std::fabs(y) / (2.0 * real)), re, im);
    }
    const double imaginary = 0.5 * std::sqrt(2.0 * r - 2.0 * x);
    return complex_result(std::fabs(y) / (2.0 * imaginary), s * imaginary, re, im);
}

bool function_fact(double x, double y, double& re, double& im) {
    if (x - truncate_to_integer(x) != 0.0) {
        return fail(error_fact_not_integer, re, im);
    }
    if (x < 0.0) {
        return fail(error_fact_negative, re, im);
    }
    if (y != 0.0) {
        return fail(error_fact_complex, re, im);
    }
    // Every whole number is accepted, so stop once the product has overflowed: fact(1e15)
    // must not take 1e15 steps to say inf.
    double product = 1.0;
    while (x > 0.0 && !std::isinf(product)) {
        product *= x;
        x -= 1.0;
    }
    return real_result(product, re, im);
}

bool function_cosh(double x, double y, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result<token_cosh>(x, re, im);
    }
    if (cosh_at_infinite_part(x, y, re, im)) {
        return true;
    }
    return complex_result(std::cosh(x) * std::cos(y), times_overflowed(std::sinh(x), std::sin(y)),
                          re, im);
}

bool function_sinh(double x, double y, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result<token_sinh>(x, re, im);
    }
    if (sinh_at_infinite_part(x, y, re, im)) {
        return true;
    }
    return complex_result(std::sinh(x) * std::cos(y), times_overflowed(std::cosh(x), std::sin(y)),
                          re, im);
}

bool function_tanh(double x, double y, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result<token_tanh>(x, re, im);
    }
    if (tanh_at_infinite_part(x, y, re, im)) {
        return true;
    }
    const double cos_y = std::cos(y);
    const double sinh_x = std::sinh(x);
    const double denominator = cos_y * cos_y + sinh_x * sinh_x;
    // Beyond |x| of about 355 sinh^2 x overflows and the real part would be inf / inf; it is
    // then +-1 to the last bit.
    const double real =
        std::isinf(denominator) ? std::copysign(1.0, x) : (std::cosh(x) * sinh_x) / denominator;
    return complex_result(real, (std::sin(y) * cos_y) / denominator, re, im);
}

bool function_real(double x, double, double& re, double& im) {
    return real_result(x, re, im);
}

bool function_imag(double, double y, double& re, double& im) {
    return real_result(y, re, im);
}

bool function_conjg(double x, double y, double& re, double& im) {
    return complex_result(x, -y, re, im);
}

bool function_nint(double x, double y, double& re, double& im) {
    // std::round rounds halves away from zero exactly; v + 0.5 would round 0.49999999999999994
    // up. The +0 keeps nint(-0.3) from showing as -0.
    return complex_result(std::round(x) + 0.0, std::round(y) + 0.0, re, im);
}

bool function_floor(double x, double y, double& re, double& im) {
    return complex_result(std::floor(x), std::floor(y), re, im);
}

bool function_ceil(double x, double y, double& re, double& im) {
    return complex_result(std::ceil(x), std::ceil(y), re, im);
}

bool function_int(double x, double y, double& re, double& im) {
    return complex_result(truncate_to_integer(x), truncate_to_integer(y), re, im);
}

}  // namespace numora
