#include "engine/operations.h"

#include "engine/builtin_function_table.h"
#include "engine/complex_arithmetic.h"

namespace numora {

int apply_operation(std::int32_t code, TrigMode mode, const double* re, const double* im,
                    double& result_re, double& result_im) {
    double& r = result_re;
    double& i = result_im;
    switch (code) {
        case op_add:
            return complex_add(re[0], im[0], re[1], im[1], r, i);
        case op_subtract:
            return complex_subtract(re[0], im[0], re[1], im[1], r, i);
        case op_divide:
            return complex_divide(re[0], im[0], re[1], im[1], r, i);
        case op_multiply:
            return complex_multiply(re[0], im[0], re[1], im[1], r, i);
        case op_power:
            return complex_power(re[0], im[0], re[1], im[1], r, i);
        case op_negate:
            return complex_negate(re[0], im[0], r, i);
        default:
            break;
    }
    const BuiltinFunction* function = find_builtin_function(code);
    return function != nullptr ? function->formula(re, im, mode, r, i) : -1;
}

}  // namespace numora
