// SPDX-License-Identifier: MIT
// The two ways find_first_root closes in on a root it has spotted: inside a bracket, and at a
// point where f touches zero.
#include <cmath>

#include "engine/agreeing_digits.h"
#include "engine/engine_state.h"
#include "engine/root_finding.h"
#include "engine/secant_points.h"

namespace numora {
namespace {

constexpr int fixed_ratio_steps = 200;
constexpr int refinement_limit = 1000;
constexpr int step_halving_limit = 200;
constexpr int touching_secant_limit = 3000;

bool opposite_signs(double u, double v) {
    return std::signbit(u) != std::signbit(v);
}

// (x2 - x1) * f1 / (f1 - f2), the step to the secant's crossing. For huge brackets and values
// the product overflows although the step does not: then the ratio is taken first.
double ratio_step(double width, double f1, double f2) {
    const double step = width * f1 / (f1 - f2);
    return std::isfinite(step) ? step : width * (f1 / (f1 - f2));
}

// The relative distance of x from the previous estimate, in agreeing digits.
int digits_moved(double x, double previous) {
    return agreeing_digits(std::fabs(x - previous), std::fabs(previous));
}

// Real part of f at x; 0 when the run failed or gave NaN.
[[nodiscard]] bool real_value_for_touching(const Integrand& f, double x, double& value) {
    ComplexValue result;
    if (!f.evaluate(x, result) || std::isnan(result.re)) {
        return false;
    }
    value = result.re;
    return true;
}

// The secant's starting pair: halves h until f(x0 + h) agrees with f0 to 3 digits. An exactly
// equal value does not count as agreement (f may be flat right after x0), so the halving is
// bounded.
enum class SecantStart {
    found,    // (x1, f1) starts the secant
    at_root,  // f(x1) is exactly 0: x1 is the root
    none,     // given up
};

[[nodiscard]] SecantStart find_secant_start(const Integrand& f, double x0, double f0, double h,
                                            double& x1, double& f1) {
    for (int halvings = 0; halvings < step_halving_limit; ++halvings) {
        x1 = x0 + h;
        if (!real_value_for_touching(f, x1, f1)) {
            return SecantStart::none;
        }
        if (f1 == 0.0) {
            return SecantStart::at_root;
        }
        const double largest = std::fmax(std::fabs(f0), std::fabs(f1));
        h /= 2.0;
        if (f1 != f0 && agreeing_digits(std::fabs(f0 - f1), largest) >= 3) {
            return SecantStart::found;
        }
    }
    return SecantStart::none;
}

}  // namespace

bool refine_bracket(const Integrand& f, double x1, double f1, double x2, double f2, double& root) {
    double previous = x1;
    for (int i = 0;; ++i) {
        const double x =
            i < fixed_ratio_steps ? x1 + ratio_step(x2 - x1, f1, f2) : x1 + (x2 - x1) * 0.5;
        ComplexValue value;
        if (!f.evaluate(x, value)) {
            return false;
        }
        if (std::isnan(value.re)) {
            raise_error(error_root_invalid_value, f.position);
            return false;
        }
        if (std::fabs(value.re) < 1e-250) {
            root = x;
            return true;
        }
        if (opposite_signs(value.re, f1)) {
            x2 = x;
        } else {
            x1 = x;
        }
        if (previous == 0.0) {
            previous = 1.0;
        }
        const bool may_stop = digits_moved(x, previous) > 14;
        if (std::fabs(x - previous) < 1e-120) {
            root = x;
            return true;
        }
        if (i > refinement_limit) {
            raise_error(error_root_too_many_iterations, f.position);
            return false;
        }
        previous = x;
        if (may_stop) {
            root = x;
            return true;
        }
    }
}

bool find_touching_root(const Integrand& f, double x0, double f0, double h, double low, double high,
                        double& root) {
    double x1 = 0.0;
    double f1 = 0.0;
    switch (find_secant_start(f, x0, f0, h, x1, f1)) {
        case SecantStart::none:
            return false;
        case SecantStart::at_root:
            root = x1;
            return true;
        case SecantStart::found:
            break;
    }
    // A backward scan hands over low > high; the window is the same either way.
    const double lowest = std::fmin(low, high);
    const double highest = std::fmax(low, high);
    SecantPoints<double> points{x0, f0, x1, f1};
    double previous = x0;
    for (int n = 0;; ++n) {
        const double x = points.a - (points.a - points.b) * points.fa / (points.fa - points.fb);
        if (!(x >= lowest && x <= highest)) {
            return false;
        }
        double value = 0.0;
        if (!real_value_for_touching(f, x, value)) {
            return false;
        }
        if (std::fabs(value) < 1e-250) {
            root = x;
            return true;
        }
        const double p = previous == 0.0 ? 1.0 : previous;
        const bool may_stop = digits_moved(x, p) > 14;
        points.advance(x, value);
        if (std::fabs(x - p) < 1e-120) {
            root = x;
            return true;
        }
        if (n > touching_secant_limit) {
            raise_error(error_root_too_many_iterations, f.position);
            return false;
        }
        previous = x;
        if (may_stop) {
            root = x;
            return true;
        }
    }
}

}  // namespace numora
