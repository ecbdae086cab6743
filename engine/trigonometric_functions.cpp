// SPDX-License-Identifier: MIT
// cos, sin, tan, their inverses and atan2.
#include <cmath>
#include <numbers>

#include "common/math_constants.h"
#include "engine/builtin_function_table.h"
#include "engine/builtin_functions.h"
#include "engine/complex_arithmetic.h"
#include "engine/function_support.h"
#include "engine/infinite_parts.h"
#include "engine/inverse_refinement.h"
#include "engine/scaled_quotient.h"
#include "engine/two_doubles.h"

namespace numora {

using namespace function_support;

namespace {

// 1/4 log1p(4|y| / ((1 - |y|)^2 + x^2)), with the quotient carried to twice the precision: its
// rounding would otherwise be the larger part of the error.
double quarter_log1p_of_ratio(double ay, double x) {
    const TwoDoubles gap = exact_sum(1.0, -ay);
    TwoDoubles smaller = exact_dot(gap.hi, gap.hi, x, x);
    smaller.lo += 2.0 * gap.hi * gap.lo;
    const TwoDoubles u = exact_quotient({4.0 * ay, 0.0}, smaller);
    return 0.25 * (std::log1p(u.hi) + u.lo / (1.0 + u.hi));
}

// The imaginary part of the complex atan, 1/4 ln(above / below) with above = (1 + y)^2 + x^2
// and below = (1 - y)^2 + x^2. The logarithm of the quotient cancels once the quotient nears 1
// (atan(1e-20i) gave 0i, atan(1e8+1i) 1.1e-16i for 1e-16i); there the quotient less 1 is
// 4|y| over the smaller sum, and the logarithm is log1p of that.
double atan_imaginary(double x, double y) {
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    if (std::isinf(ax + ay)) {
        return 0.0;  // the quotient tends to 1
    }
    if (std::fmax(ax, ay) >= 0x1p36) {
        // atan z is +-pi/2 - atan(1/z), and atan(1/z) is 1/z to 2^-72 of itself; the
        // logarithm's quotient would cancel to its last bits.
        double inverse_re = 0.0;
        double inverse_im = 0.0;
        scaled_quotient(1.0, 0.0, x, y, inverse_re, inverse_im);
        return -inverse_im;
    }
    const double above = (1.0 + y) * (1.0 + y) + x * x;
    const double below = (1.0 - y) * (1.0 - y) + x * x;
    double rise = 0.0;  // 1/4 log1p of the larger sum over the smaller less 1
    if (std::isnormal(above) && std::isnormal(below)) {
        const double ratio = above / below;
        if (!(ratio > 0.5 && ratio < 2.0)) {
            return 0.25 * std::log(ratio);
        }
        rise = quarter_log1p_of_ratio(ay, x);
    } else if (std::isinf(above) || std::isinf(below)) {
        // A sum of squares overflowed (|z| beyond 1e154): bring the smaller one's terms near 1.
        const double gap = 1.0 - ay;
        const int scale = std::ilogb(std::fmax(std::fabs(gap), ax)) + 1;
        const double g = std::scalbn(gap, -scale);
        const double h = std::scalbn(x, -scale);
        rise =
            0.25 * std::log1p(std::scalbn(4.0 * std::scalbn(ay, -scale) / (g * g + h * h), -scale));
    } else {
        // Near the poles +-i a sum underflows; the two logarithms are far apart there.
        return 0.5 * (log_modulus_of(1.0 + y, x) - log_modulus_of(1.0 - y, x));
    }
    return y < 0.0 ? -rise : rise;
}

// The complex-branch atan; atan2 of a complex quotient ends here too.
[[nodiscard]] bool complex_atan(double x, double y, double& re, double& im) {
    // A zero x of either sign counts as +0: which side of the branch cut atan(yi) lands on
    // must not hang on the sign of a zero.
    const double first = x == 0.0 ? 0.0 : x;
    const double second = x == 0.0 ? 0.0 : -x;
    re = 0.5 * std::atan2(first, 1.0 - y) - 0.5 * std::atan2(second, 1.0 + y);
    im = atan_imaginary(x, y);
    refine_inverse(InverseFunction::atan, x, y, re, im);
    return true;
}

// With A = |z + 1| / 2 and B = |z - 1| / 2, the complex acos and asin have the real parts
// acos(A - B) and asin(A - B), and imaginary parts of size W = ln(A + B + sqrt((A + B)^2 - 1)).
struct InverseTerms {
    // sqrt((A + B)^2 - x^2): since A - B = x / (A + B), acos(A - B) is the angle of the point
    // (x, opposite) and asin(A - B) that of (opposite, x).
    double opposite;
    double w;
};

// Taken as written, both A - B and (A + B) - 1 cancel: acos(1e17+1e17i) had a real part of
// PI/2 instead of PI/4, acos(0.3+1e-6i) an imaginary part wrong from the fourth digit and
// acos(2e-9+6.6e-9i) one of 0. (A + B) - |x| and (A + B) - 1 are formed here from y^2 without
// cancellation, and W as log1p((A + B) - 1 + sqrt((A + B) - 1) sqrt(A + B + 1)).
[[nodiscard]] InverseTerms inverse_terms_in_range(double ax, double ay) {
    const double r = modulus_of(ax + 1.0, ay);  // 2A for |x|
    const double s = modulus_of(ax - 1.0, ay);  // 2B for |x|
    const double plus = 0.5 * (r + s) + ax;     // (A + B) + |x|
    // r - (1 + |x|) is y^2 / (r + 1 + |x|), and so is s - (1 - |x|) with s + 1 - |x| below it.
    const double over_r = ay / (r + (ax + 1.0));
    const double opposite =
        ax <= 1.0 ? std::sqrt(0.5 * plus * (ay * over_r + (s + (1.0 - ax))))
                  : ay * std::sqrt(0.5 * plus * (1.0 / (r + (ax + 1.0)) + 1.0 / (s + (ax - 1.0))));
    if (ax < 1.0) {
        const double k = 1.0 / (r + (ax + 1.0)) + 1.0 / (s + (1.0 - ax));
        const double m = 0.5 * ay * (ay * k);  // (A + B) - 1
        return {opposite, std::log1p(m + ay * std::sqrt(0.5 * k * (m + 2.0)))};
    }
    const double m = 0.5 * (ay * over_r + (s + (ax - 1.0)));
    return {opposite, std::log1p(m + std::sqrt(m) * std::sqrt(m + 2.0))};
}

[[nodiscard]] InverseTerms inverse_terms(double x, double y) {
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    const InverseTerms terms = inverse_terms_in_range(ax, ay);
    if (!(std::isfinite(terms.w) && std::isfinite(terms.opposite)) && !std::isnan(ax + ay)) {
        // Beyond |z| of about 1e307 (acos(1e400i) gave NaN + NaN i) the sums of the terms
        // overflow. There A + B is |z| to the last bit, so W is ln 2|z| and the angle that of
        // (x, |y|); an infinite z gives the limits.
        return {ay, log_modulus_of(ax, ay) + std::numbers::ln2};
    }
    return terms;
}

}  // namespace

bool function_cos(double x, double y, TrigMode mode, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result<token_cos>(x, mode, re, im);
    }
    if (cosh_at_infinite_part(-y, x, re, im)) {
        return true;
    }
    return complex_result(std::cos(x) * std::cosh(y), -times_overflowed(std::sin(x), std::sinh(y)),
                          re, im);
}

bool function_sin(double x, double y, TrigMode mode, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result<token_sin>(x, mode, re, im);
    }
    double p = 0.0;
    double q = 0.0;
    if (sinh_at_infinite_part(-y, x, p, q)) {
        return complex_result(q, -p, re, im);
    }
    return complex_result(times_overflowed(std::sin(x), std::cosh(y)), std::cos(x) * std::sinh(y),
                          re, im);
}

bool function_tan(double x, double y, TrigMode mode, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result<token_tan>(x, mode, re, im);
    }
    double p = 0.0;
    double q = 0.0;
    if (tanh_at_infinite_part(-y, x, p, q)) {
        return complex_result(q, -p, re, im);
    }
    const double sinh_y = std::sinh(y);
    const double cos_x = std::cos(x);
    const double denominator = sinh_y * sinh_y + cos_x * cos_x;
    // As for tanh: once sinh^2 y overflows the imaginary part is +-1, not inf / inf.
    const double imaginary =
        std::isinf(denominator) ? std::copysign(1.0, y) : (std::cosh(y) * sinh_y) / denominator;
    return complex_result((std::sin(x) * cos_x) / denominator, imaginary, re, im);
}

bool function_acos(double x, double y, TrigMode mode, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result<token_acos>(x, mode, re, im);
    }
    const InverseTerms terms = inverse_terms(x, y);
    re = std::atan2(terms.opposite, x);
    im = sign_with_tiebreak(-y, x) * terms.w;
    refine_inverse(InverseFunction::acos, x, y, re, im);
    return true;
}

bool function_asin(double x, double y, TrigMode mode, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result<token_asin>(x, mode, re, im);
    }
    const InverseTerms terms = inverse_terms(x, y);
    // The +0 keeps asin(-(2i)) from showing a real part of -0.
    re = std::atan2(x, terms.opposite) + 0.0;
    im = sign_with_tiebreak(y, -x) * terms.w;
    refine_inverse(InverseFunction::asin, x, y, re, im);
    return true;
}

bool function_atan(double x, double y, TrigMode mode, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result<token_atan>(x, mode, re, im);
    }
    return complex_atan(x, y, re, im);
}

bool function_atan2(double a, double b, double c, double d, TrigMode mode, double& re, double& im) {
    if (engine.complex_mode == 0 && b == 0.0 && d == 0.0) {
        return real_result(real_atan2(a, c, mode), re, im);
    }
    if (c == 0.0 && d == 0.0) {
        return real_result(PI / 2.0, re, im);
    }
    double quotient_re = 0.0;
    double quotient_im = 0.0;
    if (!complex_divide(a, b, c, d, quotient_re, quotient_im)) {
        re = 0.0;
        im = 0.0;
        return false;
    }
    return complex_atan(quotient_re, quotient_im, re, im);
}

}  // namespace numora
