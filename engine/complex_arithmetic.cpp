#include "engine/complex_arithmetic.h"

#include <cmath>

#include "engine/engine_state.h"
#include "engine/real_branches.h"

namespace numora {

namespace {

constexpr double double_epsilon = 2.220446049250313e-16;  // 2^-52

}  // namespace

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
    const double ac = a * c;
    const double bd = b * d;
    const double bc = b * c;
    const double ad = a * d;
    re = ac - bd;
    clean_roundoff(ac, bd, re);
    im = bc + ad;
    clean_roundoff(bc, ad, im);
    return 1;
}

int complex_divide(double a, double b, double c, double d, double& re, double& im) {
    const double denominator = c * c + d * d;
    if (denominator == 0.0) {
        re = 0.0;
        im = 0.0;
        set_error_code(2017);
        return 0;
    }
    const double ac = a * c;
    const double bd = b * d;
    const double bc = b * c;
    const double ad = a * d;
    re = ac + bd;
    clean_roundoff(ac, bd, re);
    im = bc - ad;
    clean_roundoff(bc, ad, im);
    re /= denominator;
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
    const double log_modulus = 0.5 * std::log(a * a + b * b);
    const double angle = std::atan2(b, a);
    const double modulus = std::exp(c * log_modulus - d * angle);
    const double phase = angle * c + log_modulus * d;
    re = modulus * std::cos(phase);
    im = modulus * std::sin(phase);
    return 1;
}

}  // namespace numora
