// SPDX-License-Identifier: MIT
#include "core/process_state.h"

#include "engine/engine_state.h"
#include "solvers/input_error_status.h"
#include "solvers/linear_system_cells.h"
#include "solvers/matrix.h"
#include "solvers/nonlinear_system_texts.h"
#include "storage/expression_history.h"
#include "storage/stored_settings.h"
#include "units/unit_catalog.h"

namespace numora {

// Resets each group of state through its owner's reset function, or by assigning a
// default-constructed value to the two system tables, whose objects stay in place, so references
// to them remain valid.
void reset_process_state() {
    reset_engine_state();

    reset_input_error_state();
    linear_system_cells = LinearSystemCells{};
    nonlinear_system_texts = NonlinearSystemTexts{};
    fail_next_matrix_allocation(0);

    reset_unit_catalog();

    reset_stored_settings();
    clear_expression_history();
}

}  // namespace numora
