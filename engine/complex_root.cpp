// find_complex_root: the secant method of rootc.
#include <cmath>

#include "engine/agreeing_digits.h"
#include "engine/builtin_functions.h"
#include "engine/complex_arithmetic.h"
#include "engine/engine_state.h"
#include "engine/root_finding.h"
#include "engine/secant_points.h"

namespace numora {
namespace {

constexpr int secant_limit = 3000;
// The real step is halved at most this often; long before, it is below the spacing of the
// doubles around the guess and f(z1) equals f(z0).
constexpr int step_halving_limit = 3000;

// The modulus as the function abs computes it, unless its squares leave the doubles: a
// modulus of 0 or infinity for a finite z other than 0 would end the search at a false root.
double modulus(ComplexValue z) {
    double re = 0.0;
    double im = 0.0;
    static_cast<void>(complex_modulus(z.re, z.im, re, im));
    if ((re == 0.0 || std::isinf(re)) && std::isfinite(z.re) && std::isfinite(z.im)) {
        return std::hypot(z.re, z.im);
    }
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
[[nodiscard]] bool value_at(const Integrand& f, ComplexValue z, ComplexValue& value) {
    if (!f.evaluate(z, value)) {
        return false;
    }
    if (std::isnan(value.re) || std::isnan(value.im)) {
        raise_error(error_root_invalid_value, f.position);
        return false;
    }
    if (std::isinf(value.re) || std::isinf(value.im)) {
        raise_error(error_root_infinite_value, f.position);
        return false;
    }
    return true;
}

ComplexValue times_power_of_two(ComplexValue z, int exponent) {
    return {std::ldexp(z.re, exponent), std::ldexp(z.im, exponent)};
}

// za - (za - zb) * fa / (fa - fb); the quotient counts as 0 when fa - fb is 0.
// fa and fa - fb are first scaled by the power of two that brings fa - fb near 1: that
// changes no bit of an ordinary step, and keeps tiny or huge values of f from losing the step
// in squares that leave the doubles.
ComplexValue secant_step(ComplexValue za, ComplexValue fa, ComplexValue zb, ComplexValue fb) {
    ComplexValue denominator = difference(fa, fb);
    if (is_zero(denominator)) {
        return za;
    }
    const int exponent =
        -std::ilogb(std::fmax(std::fabs(denominator.re), std::fabs(denominator.im)));
    denominator = times_power_of_two(denominator, exponent);
    const ComplexValue value = times_power_of_two(fa, exponent);
    const ComplexValue step = difference(za, zb);
    ComplexValue product;
    static_cast<void>(
        complex_multiply(step.re, step.im, value.re, value.im, product.re, product.im));
    ComplexValue quotient;
    static_cast<void>(complex_divide(product.re, product.im, denominator.re, denominator.im,
                                     quotient.re, quotient.im));
    return difference(za, quotient);
}

}  // namespace

bool find_complex_root(const Integrand& f, ComplexValue z0, ComplexValue& root) {
    ComplexValue f0;
    if (!value_at(f, z0, f0)) {
        return false;
    }
    if (is_zero(f0)) {
        root = z0;
        return true;
    }
    double delta = z0.re == 0.0 ? 0.1 : 0.1 * z0.re;
    ComplexValue z1;
    ComplexValue f1;
    for (int halvings = 0;; ++halvings) {
        if (halvings > step_halving_limit) {
            raise_error(error_rootc_too_many_iterations, f.position);
            return false;
        }
        z1 = {z0.re + delta, z0.im};
        if (!value_at(f, z1, f1)) {
            return false;
        }
        if (is_zero(f1)) {
            root = z1;
            return true;
        }
        const double largest = std::fmax(modulus(f0), modulus(f1));
        const double gap = modulus(difference(f0, f1));
        if (gap == 0.0 && halvings == 0) {
            // f is the same at the guess and a tenth beside it, and not 0 there: the secant
            // has no slope to follow and would hand back the guess as if it were a root.
            raise_error(error_rootc_too_many_iterations, f.position);
            return false;
        }
        if (gap == 0.0 || agreeing_digits(gap, largest) >= 3) {
            break;
        }
        delta /= 2.0;
    }

    SecantPoints<ComplexValue> points{z0, f0, z1, f1};
    ComplexValue previous = z0;
    for (int n = 0;; ++n) {
        const ComplexValue z = secant_step(points.a, points.fa, points.b, points.fb);
        if (!std::isfinite(z.re) || !std::isfinite(z.im)) {
            raise_error(error_rootc_too_many_iterations, f.position);
            return false;
        }
        ComplexValue value;
        if (!value_at(f, z, value)) {
            return false;
        }
        const double largest = std::fmax(modulus(points.a), modulus(z));
        const double gap = modulus(difference(points.a, z));
        points.advance(z, value);
        const bool go_on =
            agreeing_digits(gap, largest) < 15 &&
            std::fabs(z.re - previous.re) + std::fabs(z.im - previous.im) >= 1e-100 &&
            std::fabs(value.re) + std::fabs(value.im) >= 1e-200;
        if (n > secant_limit) {
            raise_error(error_rootc_too_many_iterations, f.position);
            return false;
        }
        previous = z;
        if (!go_on) {
            root = z;
            return true;
        }
    }
}

}  // namespace numora
