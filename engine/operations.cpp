// SPDX-License-Identifier: MIT
#include "engine/operations.h"

#include "engine/builtin_function_table.h"
#include "engine/complex_arithmetic.h"

namespace numora {

// Runs one instruction by its code: the six arithmetic codes go straight to the complex routines,
// and any other code is looked up among the built-in functions. Negation reads only re[0] and
// im[0], the five binary operations the first two pairs.
OperationOutcome apply_operation(std::int32_t code, TrigMode mode, const double* re,
                                 const double* im, double& result_re, double& result_im) {
    double& r = result_re;
    double& i = result_im;
    bool done = false;
    switch (code) {
        case op_add:
            done = complex_add(re[0], im[0], re[1], im[1], r, i);
            break;
        case op_subtract:
            done = complex_subtract(re[0], im[0], re[1], im[1], r, i);
            break;
        case op_divide:
            done = complex_divide(re[0], im[0], re[1], im[1], r, i);
            break;
        case op_multiply:
            done = complex_multiply(re[0], im[0], re[1], im[1], r, i);
            break;
        case op_power:
            done = complex_power(re[0], im[0], re[1], im[1], r, i);
            break;
        case op_negate:
            done = complex_negate(re[0], im[0], r, i);
            break;
        default: {
            const BuiltinFunction* function = find_builtin_function(code);
            // Neither result part has been written on this path, so a caller must test the outcome
            // before reading them.
            if (function == nullptr) {
                return OperationOutcome::unknown_code;
            }
            // The formula gets the whole operand arrays and picks out what it needs; the
            // arithmetic cases above never use mode.
            done = function->formula(re, im, mode, r, i);
            break;
        }
    }
    return done ? OperationOutcome::applied : OperationOutcome::failed;
}

}  // namespace numora
