// SPDX-License-Identifier: MIT
#pragma once

// integ as its written rules give it, step by step in plain doubles: sums in the order of the
// points, panels as wide as asked, no scaling. The tests hold the engine's integration to it:
// never failing where it converges, never farther from the truth.

#include <cmath>

#include "engine/agreeing_digits.h"
#include "engine/integrand.h"

namespace numora::testing {

// Integrates a function from a to b with Simpson panels of 1024 steps whose width adapts as it
// goes. One pass over a panel gives sums at three step sizes, and their agreement decides whether
// the panel is halved and retried or added to the total. The scale for judging agreement carries
// over from panel to panel. The result stays unconverged when the limits coincide, a function run
// fails or the panel limit is passed.
struct WrittenIntegral {
    bool converged = false;
    ComplexValue value;
};

inline WrittenIntegral written_integral(const Integrand& f, double a, double b) {
    constexpr int steps = 1024;
    // Fills three Simpson sums, for steps h, 2h and 4h, from the same 1025 points. The factor h/3
    // is left to the caller.
    const auto panel = [&f](double x, double h, ComplexValue sums[3], double& largest) {
        for (int k = 0; k < 3; ++k) {
            sums[k] = {};
        }
        largest = 0.0;
        for (int i = 0; i <= steps; ++i) {
            ComplexValue v;
            if (!f.evaluate(x + i * h, v)) {
                return false;
            }
            largest = std::fmax(largest, std::fabs(h * v.re) + std::fabs(h * v.im));
            const bool end = i == 0 || i == steps;
            const double w1 = end ? 1.0 : (i % 2 != 0 ? 4.0 : 2.0);
            // A point off the coarser grid weighs 0. Point 2 weighs 2, 4 and 0 in the three sums,
            // and point 4 weighs 2, 2 and 4.
            const double w2 = i % 2 != 0 ? 0.0 : (end ? 1.0 : (i % 4 == 2 ? 4.0 : 2.0));
            const double w4 = i % 4 != 0 ? 0.0 : (end ? 1.0 : (i % 8 == 4 ? 4.0 : 2.0));
            const double weights[3] = {w1, w2, w4};
            for (int k = 0; k < 3; ++k) {
                sums[k].re += weights[k] * v.re;
                sums[k].im += weights[k] * v.im;
            }
        }
        return true;
    };
    WrittenIntegral result;
    ComplexValue sums[3];
    double largest = 0.0;
    if (b - a == 0.0 || !panel(a, (b - a) / steps, sums, largest)) {
        return result;
    }
    // 3072 is 3 * 1024, the h/3 of Simpson's rule. A tenth of this first estimate is the starting
    // scale.
    double s =
        0.1 * (std::fabs((b - a) / 3072.0 * sums[0].re) + std::fabs((b - a) / 3072.0 * sums[0].im));
    // Slightly over half, so two panels of this width overshoot b and the second is trimmed: from
    // 0 to 1 the first ends near 0.50156.
    double w = (b - a) * 0.5 * 1.0031234567;
    double x = a;
    const double d = (b - a) / std::fabs(b - a);
    ComplexValue total;
    bool last = false;
    for (int count = 1;; ++count) {
        if (!panel(x, w / steps, sums, largest)) {
            return result;
        }
        const ComplexValue fine = {w / 3072.0 * sums[0].re, w / 3072.0 * sums[0].im};
        const ComplexValue middle = {w / 1536.0 * sums[1].re, w / 1536.0 * sums[1].im};
        const ComplexValue coarse = {w / 768.0 * sums[2].re, w / 768.0 * sums[2].im};
        const double r1 = fine.re + fine.im;
        const double r2 = middle.re + middle.im;
        const double r4 = coarse.re + coarse.im;
        if (largest > s) {
            s = largest;
        }
        const auto digits = [&s](double u, double v) {
            // Equal values count as 15 digits without asking for the digits of a zero difference.
            return u == v ? 15 : agreeing_digits(std::fabs(u - v), s);
        };
        if (digits(r4, r2) < 13) {
            w /= 2.0;
            // A halved panel no longer reaches b, so it cannot be the last.
            last = false;
        } else {
            // Must come before the widening below, since x moves by the width just integrated.
            x += w;
            if (digits(r2, r1) > 14) {
                w *= 1.1;
            }
            // Richardson extrapolation: halving the step cuts Simpson's error about 16 times, so a
            // fifteenth of the difference estimates what remains.
            total.re += fine.re + (fine.re - middle.re) / 15.0;
            total.im += fine.im + (fine.im - middle.im) / 15.0;
            s = std::fabs(total.re) + std::fabs(total.im);
            if (last) {
                result.converged = true;
                result.value = total;
                return result;
            }
            if (d > 0.0 ? x + w > b : x + w < b) {
                w = b - x;
                last = true;
            }
        }
        // Halved attempts count towards this limit too.
        if (count > 4000) {
            return result;
        }
    }
}

}  // namespace numora::testing
