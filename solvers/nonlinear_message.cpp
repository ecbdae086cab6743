#include <cstdio>
#include <cstring>

#include "engine/engine_state.h"
#include "solvers/nonlinear_solve.h"

namespace numora {
namespace {

const char* status_text(std::int32_t status) {
    switch (status) {
        case 1:
            return "Syntax Error in expression.  ";
        case 2:
            return "Too Many Characters Input.  ";
        case 3:
            return "Field is blank.  ";
        case 4:
            return "Trig. Mode MUST be set to Radians when Complex expressions are present.  ";
        case 6:
            return "A ';' character not allowed here. ";
        case 7:
            return "A '=' character not allowed here. ";
        case 8:
            return "Syntax Error. ";
        case 9:
            return "A solution to the system of equations is not possible.  ";
        case 10:
            return "Unable to converge to a solution.  ";
        case 11:
            return "Illegal operation occured.  ";
        default:
            return "Unknown Error. ";
    }
}

const char* field_text(NonlinearField field) {
    switch (field) {
        case NonlinearField::equation:
            return "Check the Equation ";
        case NonlinearField::unknown_name:
            return "Check the Unknown Variable Name ";
        case NonlinearField::guess:
            return "Check the Guess Value ";
        case NonlinearField::all:
            break;
    }
    return "Check all the equations and guess values ";
}

}  // namespace

void build_nonlinear_error_message(const NonlinearReport& report, char* out) {
    out[0] = '\0';
    if (report.status == 0 || report.status == nonlinear_cancelled) {
        return;
    }
    char status[custom_error_capacity + 2];
    if (report.status == 5) {
        std::snprintf(status, sizeof status, "%s  ", current_error_message());
    } else {
        std::snprintf(status, sizeof status, "%s", status_text(report.status));
    }
    char row[24] = "";
    if (report.field != NonlinearField::all || report.status == 11) {
        std::snprintf(row, sizeof row, "on row %d.", report.row + 1);
    }
    std::snprintf(out, nonlinear_message_capacity, "%s%s%s", status, field_text(report.field), row);
}

}  // namespace numora
