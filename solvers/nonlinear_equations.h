// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/complex_value.h"
#include "solvers/nonlinear_solve.h"

namespace numora {

// The equations of a nonlinear Solve, each compiled once into a token list and a program of its
// own and run many times. The unknowns are the first n iteration variables, so the iteration
// names must be in place before an equation is compiled.

// Compiles the equation of row from its text as typed (white space dropped, a '!' starts a
// comment, error positions into the typed text), for runs in the trig mode. Returns none,
// equation_error when it fails to tokenize or compile, or illegal_operation when it has no
// token. EngineError is set on failure.
[[nodiscard]] NonlinearStatus compile_equation(int row, const char* text, TrigMode mode);

// Runs the compiled equation of row at the current iteration values. Returns true with the value,
// or false with EngineError set.
[[nodiscard]] bool run_equation(int row, ComplexValue& value);

}  // namespace numora
