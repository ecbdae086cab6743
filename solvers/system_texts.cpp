// SPDX-License-Identifier: MIT
#include "solvers/linear_system_cells.h"
#include "solvers/nonlinear_system_texts.h"

namespace numora {

// The single linear and nonlinear system that loading fills and saving writes.
LinearSystemCells linear_system_cells;
NonlinearSystemTexts nonlinear_system_texts;

}  // namespace numora
