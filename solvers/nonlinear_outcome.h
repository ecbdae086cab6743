// SPDX-License-Identifier: MIT
#pragma once

#include "solvers/nonlinear_solve.h"

namespace numora {

// The last steps of a nonlinear Solve, only called by solve_nonlinear_system.

// The error box text of a report other than status none into report.message; empty for
// status cancelled.
void build_nonlinear_error_message(NonlinearReport& report);

// The Debug hand-over. For statuses 1, 8 and 11 debug_expression becomes the stored text of the
// field the report names (the equation for the kind all) and the Debug button is to be enabled;
// otherwise debug_expression becomes " " and the button is to be disabled.
void hand_over_nonlinear_debug(NonlinearReport& report);

}  // namespace numora
