// SPDX-License-Identifier: MIT
#pragma once

// sin, cos, sinh and cosh of a double to about twice the precision of a double, for checking
// and correcting answers that the double formulas give to within an ulp or two.

#include "engine/two_doubles.h"

namespace numora {

// A value as a whole number (-1, 0 or 1) and the rest, the rest to about 2^-104 of itself: near
// +-1, cos and cosh lose nothing to the cancellation of a difference from 1.
struct NearWhole {
    double whole;
    TwoDoubles rest;
};

[[nodiscard]] inline TwoDoubles value_of(const NearWhole& v) {
    return sum_of({v.whole, 0.0}, v.rest);
}

struct Circular {
    NearWhole sine;
    NearWhole cosine;
};

// sin a and cos a for |a| up to pi (the real parts of the inverse functions' answers), from a
// less the nearest multiple of pi/2: exact to about 2^-104 of each rest, and besides, for |a|
// from pi/4 on, to about 2^-106 absolutely, the rounding of pi/2.
[[nodiscard]] Circular sine_and_cosine(double a);

struct Hyperbolic {
    TwoDoubles sinh;
    TwoDoubles cosh_less_one;
};

// sinh b and cosh b - 1 for |b| up to 709, to about 2^-104 of each.
[[nodiscard]] Hyperbolic hyperbolic_sine_and_cosine(double b);

}  // namespace numora
