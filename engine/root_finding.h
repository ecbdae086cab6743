// SPDX-License-Identifier: MIT
#pragma once

#include "engine/complex_value.h"
#include "engine/integrand.h"

namespace numora {

// root: the first real root of f met when scanning from a towards b (b < a scans backwards),
// in adaptive panels of six samples that grow by 10 % after each acceptance. A sign change is
// refined inside its bracket, and is passed by when f at the refined point is larger than at
// both ends (a pole, not a root); a local extremum near zero starts a search for a root where f
// touches zero. Shows the root progress window for the whole search.
//
// Returns true with the root (imaginary part 0), or false with EngineError set at f.position: 2450
// when a == b, 2453 for a complex value of f at a sample, 2457 for +inf, 2458 for -inf or NaN,
// 2454 when cancelled, 2455 when the interval holds no root, 2456 after more than 100000
// panels or 1001 refinement steps; or the error of a failed run of f.
[[nodiscard]] bool find_first_root(const Integrand& f, double a, double b, ComplexValue& root);

// rootc: a complex root of f near z by the secant method in complex arithmetic. The point
// where the iteration stops is a root only where f is 0 or small against the values it met:
// the step a further secant step would take is below 1e-3 of the largest |z| met, or below
// 1e-10 of it when the iteration stopped because |f| fell below 1e-200 while z still moved.
// Returns true with the root, or false with EngineError set at f.position: 2455 where f is not small
// enough at the last point; 2471 after more than 3001 secant steps, when f is flat around the
// guess (not 0 there, and the same a tenth beside it) or when the iteration leaves the finite
// numbers; 2458 when f is NaN, 2457 when f is infinite; or the error of a failed run of f.
[[nodiscard]] bool find_complex_root(const Integrand& f, ComplexValue z, ComplexValue& root);

// Steps of find_first_root, callable on their own for tests.

// The root inside the bracket x1..x2 where f changes sign (f1 and f2 are f's real values at
// the ends, of opposite signs): the bracket is divided in the fixed ratio f1 : (f1 - f2) for
// 200 steps and halved after that. Returns true with the root, or false with EngineError set: 2456
// after more than 1001 steps, 2458 when f is NaN inside, or the error of a failed run of f.
[[nodiscard]] bool refine_bracket(const Integrand& f, double x1, double f1, double x2, double f2,
                                  double& root);

// A root where f touches zero near the extremum after x0 (f0 = f(x0)): a step h is halved
// until f(x0 + h) agrees with f0 to 3 digits, then a secant search that must stay within
// low..high. Returns true with the root; false when nothing is found, which includes a failed
// run or a NaN of f and giving up after 200 halvings of the step. May leave an error code
// behind when nothing is found; the scan's later outcome replaces it.
[[nodiscard]] bool find_touching_root(const Integrand& f, double x0, double f0, double h,
                                      double low, double high, double& root);

}  // namespace numora
