// SPDX-License-Identifier: MIT
#pragma once

#include "engine/complex_value.h"
#include "engine/integrand.h"
#include "engine/trig_mode.h"

namespace numora {

// slope: the derivative of f at x by five-point central differences, the step halved from
// |x| * 1e-4 (1e-4 at 0) until the two finest differences agree to 9 digits, then one
// Richardson step on the two coarsest. Ten runs of f per pass; no progress window.
//
// Returns true with the derivative, or false with EngineError set: 2443 when the mode is degrees,
// 2444 when the differences have not settled within 1001 passes (differences that are not finite,
// as at a pole, never settle; both at f.position), or the error of a failed run of f.
[[nodiscard]] bool differentiate(const Integrand& f, double x, TrigMode mode, ComplexValue& result);

}  // namespace numora
