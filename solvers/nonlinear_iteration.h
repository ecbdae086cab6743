#pragma once

#include <cstdint>

#include "engine/complex_value.h"
#include "platform/platform.h"

namespace numora {

// The damped Newton iteration of a nonlinear Solve over the compiled equations, starting at x
// and leaving the last point there. Returns the status: 0 converged, 9 singular Jacobian,
// 10 no convergence in 5000 iterations, 11 a failed evaluation or quotient (row set to the
// equation), 12 cancelled. Shows the progress window (caption 105) centred on owner.
[[nodiscard]] std::int32_t iterate_newton(int n, bool complex, ComplexValue* x, WindowId owner,
                                          int& row);

}  // namespace numora
