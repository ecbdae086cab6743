#include "engine/complex_arithmetic.h"

#include <cfloat>
#include <cmath>
#include <numbers>

#include "engine/engine_state.h"
#include "engine/real_branches.h"
#include "engine/two_doubles.h"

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

// The power of two by which a dividend x + yi is divided before the scaled quotient: that of
// the divisor, which keeps the products in proportion, unless the dividend would then leave
// 2^-1000..2^1000. A tiny one is brought near 1 instead, so that the products keep every bit
// of it, and a huge one down to 2^1000, where the formula cannot overflow.
int dividend_scale(double x, double y, int divisor_scale) {
    constexpr int limit = 1000;
    const double larger =
        std::fmax(std::isfinite(x) ? std::fabs(x) : 0.0, std::isfinite(y) ? std::fabs(y) : 0.0);
    if (larger == 0.0) {
        return divisor_scale;
    }
    const int exponent = std::ilogb(larger);
    if (exponent - divisor_scale < -limit) {
        return exponent + 1;
    }
    return exponent - divisor_scale > limit ? exponent - limit : divisor_scale;
}

// numerator / denominator * 2^k, rounded once (the denominator lies in [0.25, 2)).
double scaled_ratio(double numerator, double denominator, int k) {
    constexpr int headroom = 1000;
    if (k >= 0) {
        return std::scalbn(numerator / denominator, k);
    }
    if (k >= -headroom) {
        return numerator / std::scalbn(denominator, -k);
    }
    return std::scalbn(numerator, k + headroom) / std::scalbn(denominator, headroom);
}

// (u1 v1 + u2 v2) / (c^2 + d^2) * 2^k rounded correctly, for a quotient that lies among the
// subnormal numbers: there the bits the plain formula rounds away in its products decide the
// few bits the quotient keeps.
double subnormal_quotient(double u1, double v1, double u2, double v2, double c, double d, int k) {
    const TwoDoubles quotient = exact_quotient(exact_dot(u1, v1, u2, v2), exact_dot(c, c, d, d));
    const double hi = quotient.hi;
    const double lo = quotient.lo;
    // hi * 2^k rounds to the subnormal grid; hi + lo is nearer to the quotient, and may lie
    // beyond the half step of that grid the rounding allowed for.
    const double rounded = std::scalbn(hi, k);
    const double left_out = (hi - std::scalbn(rounded, -k)) + lo;
    const double half_step = std::ldexp(1.0, -1075 - k);
    if (std::fabs(left_out) <= half_step) {
        return rounded;
    }
    return std::nextafter(rounded, left_out > 0.0 ? HUGE_VAL : -HUGE_VAL);
}

// One part of the scaled quotient, (u1 v1 + u2 v2) / (c^2 + d^2) * 2^k with the numerator
// cleaned of round-off: the formula's products and quotient, rounded once at the end.
double quotient_part(double u1, double v1, double u2, double v2, double c, double d, int k) {
    const double p = part_product(u1, v1);
    const double q = part_product(u2, v2);
    double numerator = p + q;
    clean_roundoff(p, q, numerator);
    const double part = scaled_ratio(numerator, c * c + d * d, k);
    if (numerator == 0.0 || std::fabs(part) >= DBL_MIN || !std::isfinite(u1 + v1 + u2 + v2)) {
        return part;
    }
    return subnormal_quotient(u1, v1, u2, v2, c, d, k);
}

// The quotient when c^2 + d^2 or a cross product leaves the double range although the quotient
// need not (5/1e155 gave 0, 1/1e-200 a division by zero, 5e-324/1 lost its dividend). Divisor
// and dividend are each brought near 1 by a power of two, so that no significant bit of either
// is lost, and the powers are applied to the quotient at the end; a normal quotient is bit for
// bit what the formula gives without a range to leave.
void scaled_quotient(double a, double b, double c, double d, double& re, double& im) {
    const int divisor_scale = std::ilogb(std::fmax(std::fabs(c), std::fabs(d))) + 1;
    const int a_scale = dividend_scale(a, b, divisor_scale);
    a = std::scalbn(a, -a_scale);
    b = std::scalbn(b, -a_scale);
    c = std::scalbn(c, -divisor_scale);
    d = std::scalbn(d, -divisor_scale);
    const int k = a_scale - divisor_scale;
    re = quotient_part(a, c, b, d, c, d, k);
    // A real quotient stays real, also of an infinity.
    im = b == 0.0 && d == 0.0 ? 0.0 : quotient_part(b, c, -a, d, c, d, k);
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

int complex_add(double a, double b, double c, double d, double& re, double& im) {
    re = a + c;
    im = b + d;
    return 1;
}

int complex_subtract(double a, double b, double c, double d, double& re, double& im) {
    re = a - c;
    im = b - d;
    return 1;
}

int complex_multiply(double a, double b, double c, double d, double& re, double& im) {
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
        return 1;
    }
    im = bc + ad;
    clean_roundoff(bc, ad, im);
    return 1;
}

int complex_divide(double a, double b, double c, double d, double& re, double& im) {
    if (c == 0.0 && d == 0.0) {
        re = 0.0;
        im = 0.0;
        set_error_code(error_division_by_zero);
        return 0;
    }
    if ((std::isinf(c) || std::isinf(d)) && !std::isnan(c) && !std::isnan(d) && std::isfinite(a) &&
        std::isfinite(b)) {
        // A number over an infinite divisor is 0; the formula would make it inf / inf.
        re = 0.0;
        im = 0.0;
        return 1;
    }
    const double denominator = c * c + d * d;
    if (std::isfinite(c) && std::isfinite(d) &&
        !(std::isnormal(denominator) && product_in_range(a, c) && product_in_range(b, d) &&
          product_in_range(b, c) && product_in_range(a, d))) {
        scaled_quotient(a, b, c, d, re, im);
        return 1;
    }
    const double ac = a * c;
    const double bd = b * d;
    const double bc = b * c;
    const double ad = a * d;
    re = ac + bd;
    clean_roundoff(ac, bd, re);
    re /= denominator;
    if (b == 0.0 && d == 0.0) {
        im = 0.0;  // a real quotient, also of an infinity
        return 1;
    }
    im = bc - ad;
    clean_roundoff(bc, ad, im);
    im /= denominator;
    return 1;
}

int complex_negate(double a, double b, double& re, double& im) {
    re = -a;
    im = -b;
    return 1;
}

int complex_power(double a, double b, double c, double d, double& re, double& im) {
    if (engine.complex_mode == 0 && b == 0.0 && d == 0.0) {
        // Whatever the real power gives (NaN for a negative base, inf for 0 to a negative
        // power) is the answer; the user sees it as such.
        re = real_power(a, c);
        im = 0.0;
        return 1;
    }
    if (a == 0.0 && b == 0.0) {
        re = 0.0;
        im = 0.0;
        return 1;
    }
    const double log_modulus = log_modulus_of(a, b);
    const double angle = std::atan2(b, a);
    const double modulus = std::exp(c * log_modulus - d * angle);
    const double phase = angle * c + log_modulus * d;
    re = modulus * std::cos(phase);
    im = modulus * std::sin(phase);
    return 1;
}

}  // namespace numora
