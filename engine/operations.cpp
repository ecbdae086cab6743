#include "engine/operations.h"

#include "engine/builtin_functions.h"
#include "engine/complex_arithmetic.h"

namespace numora {

int apply_operation(std::int32_t code, const double* re, const double* im, double& result_re,
                    double& result_im) {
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
        case 223:  // pow
            return complex_power(re[0], im[0], re[1], im[1], r, i);
        case op_negate:
            return complex_negate(re[0], im[0], r, i);
        case 211:  // cos
            return function_cos(re[0], im[0], r, i);
        case 212:  // sin
            return function_sin(re[0], im[0], r, i);
        case 213:  // tan
            return function_tan(re[0], im[0], r, i);
        case 214:  // acos
            return function_acos(re[0], im[0], r, i);
        case 215:  // asin
            return function_asin(re[0], im[0], r, i);
        case 216:  // atan
            return function_atan(re[0], im[0], r, i);
        case 217:  // log
        case 238:  // ln
            return function_log(re[0], im[0], r, i);
        case 218:  // log10
            return function_log10(re[0], im[0], r, i);
        case 219:  // exp
            return function_exp(re[0], im[0], r, i);
        case 220:  // atan2
            return function_atan2(re[0], im[0], re[1], im[1], r, i);
        case 221:  // sqrt
            return function_sqrt(re[0], im[0], r, i);
        case 222:  // abs
            return complex_modulus(re[0], im[0], r, i);
        case 224:  // fact
            return function_fact(re[0], im[0], r, i);
        case 225:  // cosh
            return function_cosh(re[0], im[0], r, i);
        case 226:  // sinh
            return function_sinh(re[0], im[0], r, i);
        case 227:  // tanh
            return function_tanh(re[0], im[0], r, i);
        case 228:  // pmt
            return function_pmt(re, im, r, i);
        case 229:  // fv
            return function_fv(re, im, r, i);
        case 230:  // pv
            return function_pv(re, im, r, i);
        case 231:  // real
            return function_real(re[0], im[0], r, i);
        case 232:  // imag
            return function_imag(re[0], im[0], r, i);
        case 233:  // conjg
            return function_conjg(re[0], im[0], r, i);
        case 234:  // nint
            return function_nint(re[0], im[0], r, i);
        case 235:  // floor
            return function_floor(re[0], im[0], r, i);
        case 236:  // ceil
            return function_ceil(re[0], im[0], r, i);
        case 237:  // int
            return function_int(re[0], im[0], r, i);
        default:
            return -1;
    }
}

}  // namespace numora
