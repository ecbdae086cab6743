// SPDX-License-Identifier: MIT
#include "engine/inverse_refinement.h"

#include <cmath>

#include "engine/double_double_functions.h"

namespace numora {
namespace {

struct Complex {
    double re;
    double im;
};

// A residual of f at w to about 2^-100, rounded, with a bound on the error of each part.
struct Residual {
    Complex value;
    Complex error;
};

TwoDoubles negated(TwoDoubles u) {
    return {-u.hi, -u.lo};
}

double rounded(TwoDoubles u) {
    return u.hi + u.lo;
}

// u / v, with v brought near 1 by a power of two first, so that its square cannot overflow;
// NaN for a v of 0.
Complex quotient(Complex u, Complex v) {
    if (v.re == 0.0 && v.im == 0.0) {
        return {NAN, NAN};
    }
    const int k = std::ilogb(std::fmax(std::fabs(v.re), std::fabs(v.im)));
    v = {std::scalbn(v.re, -k), std::scalbn(v.im, -k)};
    const double square = v.re * v.re + v.im * v.im;
    return {std::scalbn((u.re * v.re + u.im * v.im) / square, -k),
            std::scalbn((u.im * v.re - u.re * v.im) / square, -k)};
}

Complex product(Complex u, Complex v) {
    return {u.re * v.re - u.im * v.im, u.re * v.im + u.im * v.re};
}

// u * (1 + kappa) and u * s, for u = sin a or cos a, kappa = cosh b - 1 and s = sinh b.
NearWhole times_cosh(const NearWhole& u, TwoDoubles kappa) {
    return {u.whole,
            sum_of(u.rest, sum_of(product_of({u.whole, 0.0}, kappa), product_of(u.rest, kappa)))};
}

NearWhole times_sinh(const NearWhole& u, TwoDoubles s) {
    return {0.0, sum_of(product_of({u.whole, 0.0}, s), product_of(u.rest, s))};
}

NearWhole negated(const NearWhole& v) {
    return {-v.whole, negated(v.rest)};
}

// u - v and a bound on its error: a few units of 2^-104 of u's rest and of the result, and
// `absolute`. The whole part less v is exact, so a residual near a branch point, where the
// parts of cos w or sin w lie near +-1, keeps every digit of its rest.
double difference(const NearWhole& u, double v, double absolute, double& error) {
    const TwoDoubles result = sum_of(exact_sum(u.whole, -v), u.rest);
    error = 0x1p-100 * (std::fabs(u.rest.hi) + std::fabs(result.hi)) + absolute;
    return rounded(result);
}

}  // namespace

void refine_inverse(InverseFunction function, double x, double y, double& re, double& im) {
    constexpr double largest_imaginary_part = 700.0;  // cosh stays finite
    if (!std::isfinite(re) || !std::isfinite(im) || std::fabs(im) > largest_imaginary_part ||
        !std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    const Circular circular = sine_and_cosine(re);
    const Hyperbolic hyperbolic = hyperbolic_sine_and_cosine(im);
    // sin w and cos w for w = re + im i.
    const NearWhole sine_re = times_cosh(circular.sine, hyperbolic.cosh_less_one);
    const NearWhole sine_im = times_sinh(circular.cosine, hyperbolic.sinh);
    const NearWhole cosine_re = times_cosh(circular.cosine, hyperbolic.cosh_less_one);
    const NearWhole cosine_im = negated(times_sinh(circular.sine, hyperbolic.sinh));
    const Complex sine{rounded(value_of(sine_re)), rounded(value_of(sine_im))};
    const Complex cosine{rounded(value_of(cosine_re)), rounded(value_of(cosine_im))};
    Residual residual{};
    Complex slope{};
    Complex curvature{};  // f'' / (2 f')
    switch (function) {
        case InverseFunction::acos:  // f = cos w - z
            residual.value.re = difference(cosine_re, x, 0.0, residual.error.re);
            residual.value.im = difference(cosine_im, y, 0.0, residual.error.im);
            slope = {-sine.re, -sine.im};
            curvature = quotient({-0.5 * cosine.re, -0.5 * cosine.im}, slope);
            break;
        case InverseFunction::asin:  // f = sin w - z
            residual.value.re = difference(sine_re, x, 0.0, residual.error.re);
            residual.value.im = difference(sine_im, y, 0.0, residual.error.im);
            slope = cosine;
            curvature = quotient({-0.5 * sine.re, -0.5 * sine.im}, slope);
            break;
        case InverseFunction::atan: {  // f = sin w - z cos w
            const TwoDoubles c_re = value_of(cosine_re);
            const TwoDoubles c_im = value_of(cosine_im);
            // sin w - z cos w, its real part sin.re - x cos.re + y cos.im and its imaginary
            // part sin.im - x cos.im - y cos.re.
            const NearWhole f_re{
                0.0, sum_of(value_of(sine_re),
                            sum_of(product_of(c_re, {-x, 0.0}), product_of(c_im, {y, 0.0})))};
            const NearWhole f_im{
                0.0, sum_of(value_of(sine_im),
                            sum_of(product_of(c_im, {-x, 0.0}), product_of(c_re, {-y, 0.0})))};
            const double size_re =
                std::fabs(sine.re) + std::fabs(x * cosine.re) + std::fabs(y * cosine.im);
            const double size_im =
                std::fabs(sine.im) + std::fabs(x * cosine.im) + std::fabs(y * cosine.re);
            residual.value.re = difference(f_re, 0.0, 0x1p-100 * size_re, residual.error.re);
            residual.value.im = difference(f_im, 0.0, 0x1p-100 * size_im, residual.error.im);
            const Complex z_sine = product({x, y}, sine);
            const Complex z_cosine = product({x, y}, cosine);
            slope = {cosine.re + z_sine.re, cosine.im + z_sine.im};
            curvature =
                quotient({0.5 * (z_cosine.re - sine.re), 0.5 * (z_cosine.im - sine.im)}, slope);
            break;
        }
    }
    const double slope_size = std::hypot(slope.re, slope.im);
    if (!(slope_size > 0.0) || !std::isfinite(slope_size)) {
        return;
    }
    const Complex step = quotient(residual.value, slope);
    // w* = w - step - c step^2 - ..., c = f'' / 2f', for the root w* of f near w. The distance
    // of each part of the stepped answer from w*: the residual's error over the slope, the
    // rounding of the step and a few units of the smallest subnormal for the steps' own
    // underflow; then for the first-order step c step^2, or for the second-order one the terms
    // of third order (c^2 and f''' / 6f', which is -1/6 for all three f, each times |step|^3)
    // and the rounding of c step^2.
    const double sr = std::fabs(slope.re) / slope_size / slope_size;
    const double si = std::fabs(slope.im) / slope_size / slope_size;
    const double rr = std::fabs(residual.value.re);
    const double ri = std::fabs(residual.value.im);
    double common_re =
        residual.error.re * sr + residual.error.im * si + 0x1p-50 * (rr * sr + ri * si) + 0x1p-1060;
    const double common_im =
        residual.error.im * sr + residual.error.re * si + 0x1p-50 * (ri * sr + rr * si) + 0x1p-1060;
    // re less a multiple of pi/2 carries the rounding of pi/2, up to about 2^-105: sin w and
    // cos w are then those of a w moved by that much along the real axis, and so is the root.
    if (std::fabs(re) >= 0.75) {
        common_re += 0x1p-104;
    }
    const double step_square = step.re * step.re + step.im * step.im;
    const double cross = 2.0 * std::fabs(step.re * step.im);
    const double cr = std::fabs(curvature.re);
    const double ci = std::fabs(curvature.im);
    const double bend_re = cr * step_square + ci * cross;  // bounds on the parts of c step^2
    const double bend_im = ci * step_square + cr * cross;
    const double cubic =
        2.0 * (2.0 * (cr * cr + ci * ci) + 1.0 / 6.0) * step_square * std::sqrt(step_square);
    const Complex bend = product(curvature, product(step, step));
    constexpr double trusted = 0x1p-70;  // far below the half ulp that decides the rounding
    const auto refined = [](double part, double first, double first_error, double second,
                            double second_error) {
        if (second_error <= trusted * std::fabs(second)) {
            return second;
        }
        return first_error <= trusted * std::fabs(first) ? first : part;
    };
    const double new_re = refined(re, re - step.re, common_re + 2.0 * bend_re,
                                  re - step.re - bend.re, common_re + cubic + 0x1p-50 * bend_re);
    im = refined(im, im - step.im, common_im + 2.0 * bend_im, im - step.im - bend.im,
                 common_im + cubic + 0x1p-50 * bend_im);
    re = new_re;
}

}  // namespace numora
