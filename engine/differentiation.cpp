// SPDX-License-Identifier: MIT
#include "engine/differentiation.h"

#include <cmath>

#include "engine/agreeing_digits.h"
#include "engine/engine_state.h"

namespace numora {
namespace {

constexpr int pass_limit = 1000;
constexpr int step_count = 5;  // h, 2h, 4h, 8h, 16h

// The five-point central differences D(h), D(2h), D(4h), D(8h) around x. f runs at the ten
// points at once, in the order x + h, x - h, x + 2h, x - 2h, ...
[[nodiscard]] bool central_differences(const Integrand& f, double x, double h,
                                       ComplexValue (&differences)[step_count - 1]) {
    ComplexValue points[2 * step_count];
    double step = h;
    for (int k = 0; k < step_count; ++k, step *= 2.0) {
        points[2 * k] = {x + step, 0.0};
        points[2 * k + 1] = {x - step, 0.0};
    }
    ComplexValue values[2 * step_count];
    if (!f.evaluate(points, 2 * step_count, values)) {
        return false;
    }
    const auto plus = [&values](int k) { return values[2 * k]; };
    const auto minus = [&values](int k) { return values[2 * k + 1]; };
    step = h;
    for (int k = 0; k < step_count - 1; ++k, step *= 2.0) {
        const double divisor = 12.0 * step;
        differences[k].re =
            (8.0 * (plus(k).re - minus(k).re) - (plus(k + 1).re - minus(k + 1).re)) / divisor;
        differences[k].im =
            (8.0 * (plus(k).im - minus(k).im) - (plus(k + 1).im - minus(k + 1).im)) / divisor;
    }
    return true;
}

double magnitude(ComplexValue value) {
    return std::fabs(value.re) + std::fabs(value.im);
}

// Differences that left the finite numbers (f overflowed, or the steps reached a pole) settle
// nothing: inf == inf must not pass for agreement, and the result would not be a slope.
bool finite(const ComplexValue (&differences)[step_count - 1]) {
    for (const ComplexValue& d : differences) {
        if (!std::isfinite(d.re) || !std::isfinite(d.im)) {
            return false;
        }
    }
    return true;
}

bool settled(const ComplexValue (&differences)[step_count - 1]) {
    if (!finite(differences)) {
        return false;
    }
    const double finest = magnitude(differences[0]);
    const double next = magnitude(differences[1]);
    const double third = magnitude(differences[2]);
    return finest == next || finest + next + third < 1e-10 ||
           agreeing_digits(std::fabs(finest - next), finest) >= 9;
}

}  // namespace

bool differentiate(const Integrand& f, double x, TrigMode mode, ComplexValue& result) {
    if (mode == TrigMode::degrees) {
        raise_error(error_slope_needs_radians, f.position);
        return false;
    }
    double h = x == 0.0 ? 0.0001 : std::fabs(x) * 0.0001;
    for (int count = 0;; ++count) {
        ComplexValue differences[step_count - 1];
        if (!central_differences(f, x, h, differences)) {
            return false;
        }
        const bool done = settled(differences);
        if (!done) {
            h /= 2.0;
        }
        if (count > pass_limit) {
            raise_error(error_slope_no_convergence, f.position);
            return false;
        }
        if (done) {
            const ComplexValue coarse = differences[2];
            const ComplexValue coarsest = differences[3];
            result.re = coarse.re + (coarse.re - coarsest.re) / 15.0;
            result.im = coarse.im + (coarse.im - coarsest.im) / 15.0;
            return true;
        }
    }
}

}  // namespace numora
