#include "solvers/input_error_status.h"
#include "solvers/nonlinear_solve.h"
#include "solvers/nonlinear_system_texts.h"

namespace numora {

const char* reported_field_text(const NonlinearReport& report) {
    const NonlinearSystemRow& row = nonlinear_system_texts.rows[report.row];
    switch (report.field) {
        case NonlinearField::unknown_name:
            return row.unknown_name;
        case NonlinearField::guess:
            return row.guess;
        case NonlinearField::equation:
        case NonlinearField::all:
            break;
    }
    return row.equation;
}

bool hand_over_nonlinear_debug(const NonlinearReport& report) {
    const bool has_expression = report.status == 1 || report.status == 8 || report.status == 11;
    set_debug_expression(has_expression ? reported_field_text(report) : " ");
    return has_expression;
}

}  // namespace numora
