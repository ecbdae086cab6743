// Placeholder until the full arithmetic lands: the plain formulas without branch rules.
#include "engine/complex_arithmetic.h"

#include <cmath>

#include "engine/engine_state.h"

namespace numora {

void clean_roundoff(double p, double q, double& r) {
    const double scale = std::fmax(std::fabs(p), std::fabs(q));
    if (scale == 0.0 || std::fabs(r) < 2.5 * 2.220446049250313e-16 * scale) {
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
    re = a * c - b * d;
    clean_roundoff(a * c, b * d, re);
    im = b * c + a * d;
    clean_roundoff(b * c, a * d, im);
    return 1;
}

int complex_divide(double a, double b, double c, double d, double& re, double& im) {
    const double denominator = c * c + d * d;
    if (denominator == 0.0) {
        re = im = 0.0;
        set_error_code(2017);
        return 0;
    }
    re = a * c + b * d;
    clean_roundoff(a * c, b * d, re);
    im = b * c - a * d;
    clean_roundoff(b * c, a * d, im);
    re /= denominator;
    im /= denominator;
    return 1;
}

int complex_negate(double a, double b, double& re, double& im) {
    re = -a;
    im = -b;
    return 1;
}

int complex_power(double a, double, double c, double, double& re, double& im) {
    re = std::pow(a, c);
    im = 0.0;
    return 1;
}

}  // namespace numora
