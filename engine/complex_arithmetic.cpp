// SPDX-License-Identifier: MIT
#include "engine/complex_arithmetic.h"

#include <cfloat>
#include <cmath>
#include <numbers>

#include "engine/engine_state.h"
#include "engine/real_branches.h"
#include "engine/scaled_quotient.h"

namespace numora {

namespace {

constexpr double double_epsilon = 2.220446049250313e-16;  // 2^-52

// The power of two that brings the larger part near 1 when x^2 + y^2 (the sum) has overflowed
// or underflowed; 0 when the sum can be used as it is.
int square_sum_scale(double x, double y, double sum) {
    if ((sum >= DBL_MIN && sum <= DBL_MAX) || !std::isfinite(x) || !std::isfinite(y) ||
        (x == 0.0 && y == 0.0)) {
        return 0;
    }
    return std::ilogb(std::fmax(std::fabs(x), std::fabs(y))) + 1;
}

// u * v, except that an exactly zero part times an infinite one contributes nothing: the zero
// is the absence of that part (2 * 1e400i is 0 + inf i, not NaN + inf i).
double part_product(double u, double v) {
    const double product = u * v;
    return std::isnan(product) && !std::isnan(u) && !std::isnan(v) ? 0.0 : product;
}

}  // namespace

double modulus_of(double x, double y) {
    const double sum = x * x + y * y;
    const int scale = square_sum_scale(x, y, sum);
    if (scale == 0) {
        return std::sqrt(sum);
    }
    const double xs = std::scalbn(x, -scale);
    const double ys = std::scalbn(y, -scale);
    return std::scalbn(std::sqrt(xs * xs + ys * ys), scale);
}

double log_modulus_of(double x, double y) {
    const double sum = x * x + y * y;
    const int scale = square_sum_scale(x, y, sum);
    if (scale == 0) {
        return 0.5 * std::log(sum);
    }
    const double xs = std::scalbn(x, -scale);
    const double ys = std::scalbn(y, -scale);
    return 0.5 * std::log(xs * xs + ys * ys) + scale * std::numbers::ln2;
}

void clean_roundoff(double p, double q, double& r) {
    // A NaN is an answer, not noise: inf * 0 in a product must not come out as 0.
    if (std::isnan(r)) {
        return;
    }
    const double abs_p = std::fabs(p);
    const double abs_q = std::fabs(q);
    const double scale = abs_p > abs_q ? abs_p : abs_q;
    if (scale == 0.0 || std::fabs(r) < 2.5 * double_epsilon * scale) {
        r = 0.0;
    }
}

bool complex_add(double a, double b, double c, double d, double& re, double& im) {
    re = a + c;
    im = b + d;
    return true;
}

bool complex_subtract(double a, double b, double c, double d, double& re, double& im) {
    re = a - c;
    im = b - d;
    return true;
}

bool complex_multiply(double a, double b, double c, double d, double& re, double& im) {
    // Zero times an infinity stays NaN, as for reals; between two non-zero operands a zero
    // part contributes nothing.
    const bool zero_operand = (a == 0.0 && b == 0.0) || (c == 0.0 && d == 0.0);
    const auto term = [zero_operand](double u, double v) {
        return zero_operand ? u * v : part_product(u, v);
    };
    const double ac = term(a, c);
    const double bd = term(b, d);
    const double bc = term(b, c);
    const double ad = term(a, d);
    re = ac - bd;
    clean_roundoff(ac, bd, re);
    if (b == 0.0 && d == 0.0) {
        // Two real factors give a real product: inf * 0 in the cross terms must not turn an
        // overflowed real answer into a complex one.
        im = 0.0;
        return true;
    }
    im = bc + ad;
    clean_roundoff(bc, ad, im);
    return true;
}

bool complex_divide(double a, double b, double c, double d, double& re, double& im) {
    if (c == 0.0 && d == 0.0) {
        re = 0.0;
        im = 0.0;
        set_error_code(error_division_by_zero);
        return false;
    }
    // A real or imaginary divisor divides each part on its own, rounded once: the formula's
    // products and squares would round twice, and scale a tiny part of the dividend with the
    // divisor. A real quotient is a / c, correctly rounded. A zero part of either sign comes
    // out as +0, as the formula's cleaned numerator makes it.
    if (d == 0.0) {
        re = a / c + 0.0;
        im = b == 0.0 ? 0.0 : b / c + 0.0;  // a real quotient stays real, also over a NaN
        return true;
    }
    if (c == 0.0) {
        re = b / d + 0.0;
        im = -(a / d) + 0.0;
        return true;
    }
    if ((std::isinf(c) || std::isinf(d)) && !std::isnan(c) && !std::isnan(d) && std::isfinite(a) &&
        std::isfinite(b)) {
        // A number over an infinite divisor is 0; the formula would make it inf / inf.
        re = 0.0;
        im = 0.0;
        return true;
    }
    const double denominator = c * c + d * d;
    if (std::isfinite(c) && std::isfinite(d) &&
        !(std::isnormal(denominator) && product_in_range(a, c) && product_in_range(b, d) &&
          product_in_range(b, c) && product_in_range(a, d))) {
        scaled_quotient(a, b, c, d, re, im);
        return true;
    }
    const double ac = a * c;
    const double bd = b * d;
    const double bc = b * c;
    const double ad = a * d;
    re = ac + bd;
    clean_roundoff(ac, bd, re);
    re /= denominator;
    im = bc - ad;
    clean_roundoff(bc, ad, im);
    im /= denominator;
    return true;
}

bool complex_negate(double a, double b, double& re, double& im) {
    re = -a;
    im = -b;
    return true;
}

bool complex_power(double a, double b, double c, double d, double& re, double& im) {
    if (engine.complex_mode == 0 && b == 0.0 && d == 0.0) {
        // Whatever the real power gives (NaN for a negative base, inf for 0 to a negative
        // power) is the answer; the user sees it as such.
        re = real_power(a, c);
        im = 0.0;
        return true;
    }
    if (a == 0.0 && b == 0.0) {
        re = 0.0;
        im = 0.0;
        return true;
    }
    const double log_modulus = log_modulus_of(a, b);
    const double angle = std::atan2(b, a);
    const double modulus = std::exp(c * log_modulus - d * angle);
    const double phase = angle * c + log_modulus * d;
    re = modulus * std::cos(phase);
    im = modulus * std::sin(phase);
    return true;
}

}  // namespace numora
