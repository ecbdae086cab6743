// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

// Brings every process-wide table of the core back to its start-up values, as in a process that
// has just started and not yet read its settings or built its unit catalog:
// - engine: the evaluation registers and trig mode, the token lists, the iteration names and
//   values, the user variables, the answer format;
// - solvers: InputErrorStatus, DebugExpression, the texts of both system windows, no pending
//   matrix allocation failure;
// - units: the unit catalog (empty) and the unit selection;
// - storage: the stored settings and data-file paths, the window position and unknown count,
//   the expression history.
// The installed platform is left as it is. Tests call this, and only this, to start afresh.
void reset_process_state();

}  // namespace numora
