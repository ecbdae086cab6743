// find_complex_root: the secant method of rootc.
#include <cmath>

#include "engine/agreeing_digits.h"
#include "engine/builtin_functions.h"
#include "engine/complex_arithmetic.h"
#include "engine/engine_state.h"
#include "engine/root_finding.h"

namespace numora {
namespace {

constexpr int secant_limit = 3000;
// The real step is halved at most this often; long before, it is below the spacing of the
// doubles around the guess and f(z1) equals f(z0).
constexpr int step_halving_limit = 3000;

// The modulus as the function abs computes it.
double modulus(ComplexValue z) {
    double re = 0.0;
    double im = 0.0;
    static_cast<void>(complex_modulus(z.re, z.im, re, im));
    return re;
}

bool is_zero(ComplexValue z) {
    return z.re == 0.0 && z.im == 0.0;
}

ComplexValue difference(ComplexValue u, ComplexValue v) {
    ComplexValue result;
    static_cast<void>(complex_subtract(u.re, u.im, v.re, v.im, result.re, result.im));
    return result;
}

// f at z. A value that is not a finite number ends the search: the secant step cannot
// recover from it and would hand back NaN as a root.
[[nodiscard]] int value_at(const Integrand& f, ComplexValue z, ComplexValue& value) {
    if (!f.evaluate(z, value)) {
        return 0;
    }
    if (std::isnan(value.re) || std::isnan(value.im)) {
        raise_error(2458, f.position);
        return 0;
    }
    if (std::isinf(value.re) || std::isinf(value.im)) {
        raise_error(2457, f.position);
        return 0;
    }
    return 1;
}

// u / v by scaling with the larger part of v, for a v whose squared modulus leaves the
// doubles although v does not.
ComplexValue scaled_quotient(ComplexValue u, ComplexValue v) {
    if (std::fabs(v.re) >= std::fabs(v.im)) {
        const double r = v.im / v.re;
        const double t = v.re + v.im * r;
        return {(u.re + u.im * r) / t, (u.im - u.re * r) / t};
    }
    const double r = v.re / v.im;
    const double t = v.re * r + v.im;
    return {(u.re * r + u.im) / t, (u.im * r - u.re) / t};
}

// za - (za - zb) * fa / (fa - fb); the quotient counts as 0 when fa - fb is 0.
ComplexValue secant_step(ComplexValue za, ComplexValue fa, ComplexValue zb, ComplexValue fb) {
    const ComplexValue step = difference(za, zb);
    ComplexValue product;
    static_cast<void>(complex_multiply(step.re, step.im, fa.re, fa.im, product.re, product.im));
    const ComplexValue denominator = difference(fa, fb);
    if (is_zero(denominator)) {
        return za;
    }
    const double squared = denominator.re * denominator.re + denominator.im * denominator.im;
    ComplexValue quotient;
    if (squared != 0.0 && std::isfinite(squared)) {
        static_cast<void>(complex_divide(product.re, product.im, denominator.re, denominator.im,
                                         quotient.re, quotient.im));
    } else {
        // Tiny or huge values of f: the plain quotient would lose the step (0) or give NaN.
        quotient = scaled_quotient(product, denominator);
    }
    return difference(za, quotient);
}

}  // namespace

int find_complex_root(const Integrand& f, ComplexValue z0, ComplexValue& root) {
    ComplexValue f0;
    if (!value_at(f, z0, f0)) {
        return 0;
    }
    if (is_zero(f0)) {
        root = z0;
        return 1;
    }
    double delta = z0.re == 0.0 ? 0.1 : 0.1 * z0.re;
    ComplexValue z1;
    ComplexValue f1;
    for (int halvings = 0;; ++halvings) {
        if (halvings > step_halving_limit) {
            raise_error(2471, f.position);
            return 0;
        }
        z1 = {z0.re + delta, z0.im};
        if (!value_at(f, z1, f1)) {
            return 0;
        }
        if (is_zero(f1)) {
            root = z1;
            return 1;
        }
        const double largest = std::fmax(modulus(f0), modulus(f1));
        const double gap = modulus(difference(f0, f1));
        if (gap == 0.0 && halvings == 0) {
            // f is the same at the guess and a tenth beside it, and not 0 there: the secant
            // has no slope to follow and would hand back the guess as if it were a root.
            raise_error(2471, f.position);
            return 0;
        }
        if (gap == 0.0 || agreeing_digits(gap, largest) >= 3) {
            break;
        }
        delta /= 2.0;
    }

    ComplexValue za = z0;
    ComplexValue fa = f0;
    ComplexValue zb = z1;
    ComplexValue fb = f1;
    ComplexValue previous = z0;
    for (int n = 0;; ++n) {
        const ComplexValue z = secant_step(za, fa, zb, fb);
        if (!std::isfinite(z.re) || !std::isfinite(z.im)) {
            raise_error(2471, f.position);
            return 0;
        }
        ComplexValue value;
        if (!value_at(f, z, value)) {
            return 0;
        }
        const double largest = std::fmax(modulus(za), modulus(z));
        const double gap = modulus(difference(za, z));
        zb = za;
        fb = fa;
        za = z;
        fa = value;
        const bool go_on =
            agreeing_digits(gap, largest) < 15 &&
            std::fabs(z.re - previous.re) + std::fabs(z.im - previous.im) >= 1e-100 &&
            std::fabs(value.re) + std::fabs(value.im) >= 1e-200;
        if (n > secant_limit) {
            raise_error(2471, f.position);
            return 0;
        }
        previous = z;
        if (!go_on) {
            root = z;
            return 1;
        }
    }
}

}  // namespace numora
