// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/complex_value.h"
#include "platform/platform.h"
#include "solvers/nonlinear_solve.h"

namespace numora {

// The damped Newton iteration of a nonlinear Solve over the compiled equations, starting at x
// and leaving the last point there. Returns the status: none (converged), singular_jacobian,
// no_convergence (5000 iterations), illegal_operation (a failed evaluation or quotient, row set
// to the equation) or cancelled. Shows the progress window (caption 105) centred on owner.
[[nodiscard]] NonlinearStatus iterate_newton(int n, bool complex, ComplexValue* x, WindowId owner,
                                             int& row);

}  // namespace numora
