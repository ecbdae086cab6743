// SPDX-License-Identifier: MIT
#include "engine/scaled_quotient.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "engine/complex_arithmetic.h"
#include "engine/two_doubles.h"

namespace numora {
namespace {

// (m.hi + m.lo) * 2^e: a product of doubles, or a sum of two, with its exponent kept apart, so
// that nothing overflows or underflows on the way.
struct WideValue {
    TwoDoubles m;
    int e;
};

// u * v exactly.
WideValue wide_product(double u, double v) {
    int u_exponent = 0;
    int v_exponent = 0;
    const double mu = std::frexp(u, &u_exponent);
    const double mv = std::frexp(v, &v_exponent);
    const double p = mu * mv;
    return {{p, std::fma(mu, mv, -p)}, u_exponent + v_exponent};
}

// The mantissa of the smaller term of a sum in the units of the larger one. A term more than
// 2^-1000 below the other is lost as in any sum of doubles.
TwoDoubles aligned(const WideValue& smaller, int e) {
    const int shift = std::max(smaller.e - e, -1100);
    return {std::ldexp(smaller.m.hi, shift), std::ldexp(smaller.m.lo, shift)};
}

// u + v to about 2^-105 of the larger term.
WideValue wide_sum(WideValue u, WideValue v) {
    if (v.m.hi == 0.0) {
        return u;
    }
    if (u.m.hi == 0.0) {
        return v;
    }
    if (u.e < v.e) {
        std::swap(u, v);
    }
    const TwoDoubles w = aligned(v, u.e);
    const TwoDoubles sum = exact_sum(u.m.hi, w.hi);
    const double lo = sum.lo + (u.m.lo + w.lo);
    const double hi = sum.hi + lo;
    return {{hi, lo - (hi - sum.hi)}, u.e};
}

// Whether clean_roundoff zeroes the sum of the products u and v as the formula rounds them,
// each to a double, in an exponent range without limits.
bool cleaned_away(const WideValue& u, const WideValue& v) {
    const int e = std::max(u.e, v.e);
    const double p = aligned({{u.m.hi, 0.0}, u.e}, e).hi;
    const double q = aligned({{v.m.hi, 0.0}, v.e}, e).hi;
    double sum = p + q;
    clean_roundoff(p, q, sum);
    return sum == 0.0;
}

// (q.hi + q.lo) * 2^k rounded once to a double, also where that lies among the subnormal
// numbers: there the bits that scaling hi rounds away, and lo, decide the few bits kept.
double rounded_to_double(TwoDoubles q, int k) {
    const double hi = q.hi + q.lo;
    const double lo = q.lo - (hi - q.hi);
    const double rounded = std::ldexp(hi, k);
    if (!(std::fabs(rounded) < DBL_MIN)) {
        return rounded;
    }
    const double left_out = (hi - std::ldexp(rounded, -k)) + lo;
    const double half_step = std::ldexp(1.0, -1075 - k);
    if (std::fabs(left_out) <= half_step) {
        return rounded;
    }
    return std::nextafter(rounded, left_out > 0.0 ? HUGE_VAL : -HUGE_VAL);
}

// (u1 v1 + u2 v2) / denominator, correctly rounded; +0 where the formula's numerator is noise.
double quotient_part(double u1, double v1, double u2, double v2, const WideValue& denominator) {
    const WideValue p = wide_product(u1, v1);
    const WideValue q = wide_product(u2, v2);
    if (cleaned_away(p, q)) {
        return 0.0;
    }
    const WideValue numerator = wide_sum(p, q);
    return rounded_to_double(exact_quotient(numerator.m, denominator.m),
                             numerator.e - denominator.e);
}

}  // namespace

void scaled_quotient(double a, double b, double c, double d, double& re, double& im) {
    if (!std::isfinite(a) || !std::isfinite(b)) {
        // An infinite or NaN part decides the quotient; the divisor is brought near 1 so that
        // its square cannot make it inf / inf.
        const int scale = std::ilogb(std::fmax(std::fabs(c), std::fabs(d))) + 1;
        c = std::scalbn(c, -scale);
        d = std::scalbn(d, -scale);
        const double denominator = c * c + d * d;
        re = (a * c + b * d) / denominator;
        im = (b * c - a * d) / denominator;
        return;
    }
    const WideValue denominator = wide_sum(wide_product(c, c), wide_product(d, d));
    re = quotient_part(a, c, b, d, denominator);
    im = quotient_part(b, c, -a, d, denominator);
}

}  // namespace numora
