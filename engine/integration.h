// SPDX-License-Identifier: MIT
#pragma once

#include "engine/complex_value.h"
#include "engine/integrand.h"
#include "engine/trig_mode.h"

namespace numora {

// integ: the integral of f from a to b (a > b integrates backwards) by adaptive Simpson
// quadrature. Each panel is sampled at 1025 points; it is accepted when its 256- and
// 512-interval estimates agree to 13 digits relative to the running scale, and its value is
// the Richardson extrapolation of the 512- and 1024-interval estimates. Shows the integration
// progress window from the end of the whole-interval pre-pass until it returns.
//
// Returns true with the integral, or false with EngineError set: 2421 when a == b, 2426 when the
// mode is degrees, 2427 when cancelled, 2424 after more than 4000 panels (all at f.position), or
// the error of a failed run of f.
[[nodiscard]] bool integrate(const Integrand& f, double a, double b, TrigMode mode,
                             ComplexValue& result);

}  // namespace numora
