// SPDX-License-Identifier: MIT
#include "solvers/input_error_status.h"
#include "solvers/nonlinear_outcome.h"
#include "solvers/nonlinear_system_texts.h"

namespace numora {

// Chooses the text the Debug view gets after a nonlinear Solve. hand_over_nonlinear_debug decides
// from the status whether there is something to debug, and if so copies the text that
// reported_field_text finds through the report's row and field.
const char* reported_field_text(const NonlinearReport& report) {
    const NonlinearSystemRow& row = nonlinear_system_texts.rows[report.row];
    switch (report.field) {
        case NonlinearField::unknown_name:
            return row.unknown_name;
        case NonlinearField::guess:
            return row.guess;
        // A report on all fields has no single text of its own and falls back to the equation of
        // its row.
        case NonlinearField::equation:
        case NonlinearField::all:
            break;
    }
    return row.equation;
}

void hand_over_nonlinear_debug(NonlinearReport& report) {
    report.debug_enabled = report.status == NonlinearStatus::syntax_error ||
                           report.status == NonlinearStatus::equation_error ||
                           report.status == NonlinearStatus::illegal_operation;
    set_debug_expression(report.debug_enabled ? reported_field_text(report) : " ");
}

}  // namespace numora
