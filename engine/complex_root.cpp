// SPDX-License-Identifier: MIT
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

// run * value / rise, the shift of a secant step: value and rise are first scaled by the power
// of two that brings rise near 1. That changes no bit of an ordinary step, and keeps tiny or
// huge values of f from losing the step in squares that leave the doubles. rise is not 0.
ComplexValue secant_shift(ComplexValue run, ComplexValue value, ComplexValue rise) {
    const int exponent = -std::ilogb(std::fmax(std::fabs(rise.re), std::fabs(rise.im)));
    rise = times_power_of_two(rise, exponent);
    value = times_power_of_two(value, exponent);
    ComplexValue product;
    static_cast<void>(complex_multiply(run.re, run.im, value.re, value.im, product.re, product.im));
    ComplexValue quotient;
    static_cast<void>(
        complex_divide(product.re, product.im, rise.re, rise.im, quotient.re, quotient.im));
    return quotient;
}

// za - (za - zb) * fa / (fa - fb); the quotient counts as 0 when fa - fb is 0.
ComplexValue secant_step(ComplexValue za, ComplexValue fa, ComplexValue zb, ComplexValue fb) {
    const ComplexValue rise = difference(fa, fb);
    if (is_zero(rise)) {
        return za;
    }
    return difference(za, secant_shift(difference(za, zb), fa, rise));
}

// Whether the iteration's last point is a root: f there is 0, or small against the values of f
// the iteration met. The last secant it met through two points with different values of f, in
// the search for a starting pair or in the secant steps, gives f's slope, and f(z) over that
// slope is the step a further secant step would take. z is a root when that step is below
// 1e-3 of the largest |z| the iteration met, or below 1e-10 of it where the iteration stopped
// only because |f| fell below 1e-200 while z still moved. Where f settles at a value other
// than 0 (abs(@x)+1, tan(@x)-2 far up the imaginary axis) the step is as large as z itself or
// the distances covered; where f shrinks only because z runs off (1/@x, exp(-exp(@x))) it is a
// small but steady part of |z|. A multiple root, which the doubles' noise blurs, settles with a
// step of about 1e-4 of |z| at most.
class Acceptance {
  public:
    void see_point(ComplexValue z) { largest_ = std::fmax(largest_, modulus(z)); }

    // Takes a secant of the iteration, where f differs at its two points.
    void see_secant(ComplexValue za, ComplexValue fa, ComplexValue zb, ComplexValue fb) {
        see_point(za);
        see_point(zb);
        const ComplexValue rise = difference(fa, fb);
        const ComplexValue run = difference(za, zb);
        if (!is_zero(rise) && !is_zero(run)) {
            rise_ = rise;
            run_ = run;
        }
    }

    // `settled`: whether z stopped moving, rather than f falling below 1e-200.
    [[nodiscard]] bool accepts(ComplexValue value, bool settled) const {
        if (is_zero(value)) {
            return true;
        }
        if (is_zero(rise_)) {
            return false;  // f had the same value at every point
        }
        const ComplexValue step = secant_shift(run_, value, rise_);
        return modulus(step) <= (settled ? 1e-3 : 1e-10) * largest_;
    }

  private:
    double largest_ = 0.0;
    ComplexValue rise_;
    ComplexValue run_;
};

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
    Acceptance acceptance;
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
        acceptance.see_secant(z1, f1, z0, f0);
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
        acceptance.see_secant(points.a, points.fa, points.b, points.fb);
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
        const bool settled = agreeing_digits(gap, largest) >= 15 ||
                             std::fabs(z.re - previous.re) + std::fabs(z.im - previous.im) < 1e-100;
        const bool go_on = !settled && std::fabs(value.re) + std::fabs(value.im) >= 1e-200;
        if (n > secant_limit) {
            raise_error(error_rootc_too_many_iterations, f.position);
            return false;
        }
        previous = z;
        if (!go_on) {
            acceptance.see_point(z);
            if (!acceptance.accepts(value, settled)) {
                raise_error(error_root_not_found, f.position);
                return false;
            }
            root = z;
            return true;
        }
    }
}

}  // namespace numora
