// SPDX-License-Identifier: MIT
#include <cstdio>
#include <cstring>

#include "engine/engine_state.h"
#include "solvers/nonlinear_outcome.h"

namespace numora {
namespace {

// Turns the outcome of a Solve into one line for the error box, joined from a sentence for the
// status, the hint for the field kind and, where one row is to blame, its number. A blank guess in
// the second row gives "Field is blank.  Check the Guess Value on row 2."
const char* status_text(NonlinearStatus status) {
    switch (status) {
        case NonlinearStatus::syntax_error:
            return "Syntax Error in expression.  ";
        case NonlinearStatus::too_many_characters:
            return "Too Many Characters Input.  ";
        case NonlinearStatus::blank_field:
            return "Field is blank.  ";
        case NonlinearStatus::complex_in_degrees:
            return "Trig. Mode MUST be set to Radians when Complex expressions are present.  ";
        case NonlinearStatus::semicolon:
            return "A ';' character not allowed here. ";
        case NonlinearStatus::equals_sign:
            return "A '=' character not allowed here. ";
        case NonlinearStatus::equation_error:
            return "Syntax Error. ";
        case NonlinearStatus::singular_jacobian:
            return "A solution to the system of equations is not possible.  ";
        case NonlinearStatus::no_convergence:
            return "Unable to converge to a solution.  ";
        case NonlinearStatus::illegal_operation:
            return "Illegal operation occured.  ";
        default:
            return "Unknown Error. ";
    }
}

}  // namespace

void build_nonlinear_error_message(NonlinearReport& report) {
    report.message[0] = '\0';
    if (report.status == NonlinearStatus::none || report.status == NonlinearStatus::cancelled) {
        return;
    }
    char status[custom_error_capacity + 2];
    // The name checks leave their own wording in the error report, so no later error may replace
    // it before this point.
    if (report.status == NonlinearStatus::invalid_name) {
        std::snprintf(status, sizeof status, "%s  ", error_report().message);
    } else {
        std::snprintf(status, sizeof status, "%s", status_text(report.status));
    }
    char row[24] = "";
    // The kind all normally points to no single row. An illegal operation is the exception,
    // because the iteration sets row to the equation that failed. Rows are 0-based inside and
    // shown from 1.
    if (report.field != NonlinearField::all ||
        report.status == NonlinearStatus::illegal_operation) {
        std::snprintf(row, sizeof row, "on row %d.", report.row + 1);
    }
    std::snprintf(report.message, sizeof report.message, "%s%s%s", status,
                  names_of(report.field).check, row);
}

}  // namespace numora
