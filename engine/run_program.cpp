#include <cmath>
#include <iterator>

#include "engine/builtin_functions.h"
#include "engine/complex_arithmetic.h"
#include "engine/engine_state.h"
#include "engine/evaluator.h"

namespace numora {
namespace {

// Real operands take these shortcuts, which give bit for bit what the complex formulas give:
// with b = d = 0 and finite a, c, the cleaned imaginary part is +0 and the real part is a*c
// (a*c / (c*c) for a quotient), a zero of either sign becoming +0.
[[nodiscard]] inline bool both_real_and_finite(double a, double b, double c, double d) {
    return b == 0.0 && d == 0.0 && std::isfinite(a) && std::isfinite(c);
}

[[nodiscard]] inline int multiply(double a, double b, double c, double d, double& re, double& im) {
    if (both_real_and_finite(a, b, c, d)) {
        const double product = a * c;
        re = product == 0.0 ? 0.0 : product;
        im = 0.0;
        return 1;
    }
    return complex_multiply(a, b, c, d, re, im);
}

[[nodiscard]] inline int divide(double a, double b, double c, double d, double& re, double& im) {
    if (both_real_and_finite(a, b, c, d)) {
        const double denominator = c * c;
        if (denominator != 0.0) {
            const double product = a * c;
            re = (product == 0.0 ? 0.0 : product) / denominator;
            im = 0.0;
            return 1;
        }
    }
    return complex_divide(a, b, c, d, re, im);
}

// The real branch of complex_power: pow as it comes.
[[nodiscard]] inline int power(double a, double b, double c, double d, double& re, double& im) {
    if (engine.complex_mode == 0 && b == 0.0 && d == 0.0) {
        re = std::pow(a, c);
        im = 0.0;
        return 1;
    }
    return complex_power(a, b, c, d, re, im);
}

// The built-in functions of one argument by code - 211, called without apply_operation's
// gathering; the others (atan2, pow, pmt, fv, pv) go through apply_operation.
using OneArgument = int (*)(double x, double y, double& re, double& im);
constexpr std::int32_t first_function = token_cos;
constexpr OneArgument one_argument_functions[] = {
    function_cos,  function_sin,    function_tan,          function_acos,    function_asin,
    function_atan, function_log,    function_log10,        function_exp,     nullptr /* atan2 */,
    function_sqrt, complex_modulus, nullptr /* pow */,     function_fact,    function_cosh,
    function_sinh, function_tanh,   nullptr /* pmt */,     nullptr /* fv */, nullptr /* pv */,
    function_real, function_imag,   function_conjg,        function_nint,    function_floor,
    function_ceil, function_int,    function_log /* ln */,
};
static_assert(std::size(one_argument_functions) == token_ln - token_cos + 1);

[[nodiscard]] inline OneArgument one_argument_function(std::int32_t code) {
    const std::int32_t index = code - first_function;
    return index >= 0 && index < static_cast<std::int32_t>(std::size(one_argument_functions))
               ? one_argument_functions[index]
               : nullptr;
}

}  // namespace

int run_program(const TokenList& list, CompiledProgram& program, double& re, double& im) {
    double* const work_re = program.work_re;
    double* const work_im = program.work_im;
    for (std::int32_t k = 0; k < program.value_count; ++k) {
        const std::int32_t s = program.value_slots[k];
        work_re[s] = list.value_re[s];
        work_im[s] = list.value_im[s];
    }
    for (std::int32_t k = 0; k < program.variable_count; ++k) {
        const std::int32_t s = program.variable_slots[k];
        const ComplexValue& value = iteration_values[program.variable_entries[k]];
        work_re[s] = value.re;
        work_im[s] = value.im;
    }
    for (std::int32_t g = 0; g < program.count; ++g) {
        const std::int32_t* const operands = program.operands[g];
        const std::int32_t left = operands[0];
        const std::int32_t right = operands[1];
        int outcome = 1;
        double result_re = 0.0;
        double result_im = 0.0;
        switch (program.code[g]) {
            case op_add:
                result_re = work_re[left] + work_re[right];
                result_im = work_im[left] + work_im[right];
                break;
            case op_subtract:
                result_re = work_re[left] - work_re[right];
                result_im = work_im[left] - work_im[right];
                break;
            case op_negate:
                result_re = -work_re[left];
                result_im = -work_im[left];
                break;
            case op_multiply:
                outcome = multiply(work_re[left], work_im[left], work_re[right], work_im[right],
                                   result_re, result_im);
                break;
            case op_divide:
                outcome = divide(work_re[left], work_im[left], work_re[right], work_im[right],
                                 result_re, result_im);
                break;
            case op_power:
            case token_pow:
                outcome = power(work_re[left], work_im[left], work_re[right], work_im[right],
                                result_re, result_im);
                break;
            default: {
                if (const OneArgument function = one_argument_function(program.code[g])) {
                    outcome = function(work_re[left], work_im[left], result_re, result_im);
                    break;
                }
                double arguments_re[max_operands];
                double arguments_im[max_operands];
                const std::int32_t n = program.operand_count[g];
                for (std::int32_t k = 0; k < n; ++k) {
                    arguments_re[k] = work_re[operands[k]];
                    arguments_im[k] = work_im[operands[k]];
                }
                outcome = apply_operation(program.code[g], arguments_re, arguments_im, result_re,
                                          result_im);
            }
        }
        if (outcome != 1) {
            if (outcome == 0) {
                engine.error.position = program.position[g];
            } else {
                raise_error(2109, program.position[g]);
            }
            return 0;
        }
        work_re[left] = result_re;
        work_im[left] = result_im;
    }
    re = work_re[program.result_slot];
    im = work_im[program.result_slot];
    return 1;
}

}  // namespace numora
