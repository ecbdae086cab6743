#include <cmath>
#include <iterator>

#include "engine/builtin_functions.h"
#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/real_branches.h"

namespace numora {
namespace {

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

[[nodiscard]] OneArgument one_argument_function(std::int32_t code) {
    const std::int32_t index = code - first_function;
    return index >= 0 && index < static_cast<std::int32_t>(std::size(one_argument_functions))
               ? one_argument_functions[index]
               : nullptr;
}

// Instruction g the long way, through the operation itself; its result goes into the work
// slot of the first operand. Returns 1, or 0 with the error set at the instruction. Kept out
// of line, so that the runner's loop keeps its values in registers.
[[nodiscard, gnu::noinline]] int run_instruction(CompiledProgram& program, std::int32_t g) {
    const std::int32_t* const operands = program.operands[g];
    double result_re = 0.0;
    double result_im = 0.0;
    int outcome = 0;
    if (const OneArgument function = one_argument_function(program.code[g])) {
        outcome = function(program.work_re[operands[0]], program.work_im[operands[0]], result_re,
                           result_im);
    } else {
        double arguments_re[max_operands];
        double arguments_im[max_operands];
        const std::int32_t n = program.operand_count[g];
        for (std::int32_t k = 0; k < n; ++k) {
            arguments_re[k] = program.work_re[operands[k]];
            arguments_im[k] = program.work_im[operands[k]];
        }
        outcome =
            apply_operation(program.code[g], arguments_re, arguments_im, result_re, result_im);
    }
    if (outcome != 1) {
        if (outcome == 0) {
            engine.error.position = program.position[g];
        } else {
            raise_error(error_invalid_function, program.position[g]);
        }
        return 0;
    }
    program.work_re[operands[0]] = result_re;
    program.work_im[operands[0]] = result_im;
    return 1;
}

// The real branch of a one-argument function, when it has one and x is in its domain: then
// x + yi becomes the value + 0i. Kept out of line with its calls, for the same reason.
[[nodiscard, gnu::noinline]] bool take_real_function(std::int32_t code, double& x, double& y) {
    double value = 0.0;
    if (real_function(code, x, value) != 0) {
        return false;
    }
    x = value;
    y = 0.0;
    return true;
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
    // Real operands take shortcuts that give bit for bit what the operations give: with
    // b = d = 0 and a finite a*c (so finite a and c), a product's cleaned imaginary part is +0
    // and its real part a*c, a zero of either sign becoming +0; a quotient's is that over c*c;
    // powers and functions in a real line take their real branches. Everything else, failures
    // included, runs the long way. Nothing in a run changes the line's complex mode.
    const bool real_line = engine.complex_mode == 0;
    for (std::int32_t g = 0; g < program.count; ++g) {
        const RunStep step = program.steps[g];
        double& out_re = work_re[step.left];
        double& out_im = work_im[step.left];
        const std::int32_t right = step.right;
        switch (step.kind) {
            case run_kind(op_add):
                out_re = out_re + work_re[right];
                out_im = out_im + work_im[right];
                continue;
            case run_kind(op_subtract):
                out_re = out_re - work_re[right];
                out_im = out_im - work_im[right];
                continue;
            case run_kind(op_negate):
                out_re = -out_re;
                out_im = -out_im;
                continue;
            case run_kind(op_multiply): {
                const double product = out_re * work_re[right];
                if (out_im == 0.0 && work_im[right] == 0.0 && std::isfinite(product)) {
                    out_re = product == 0.0 ? 0.0 : product;
                    out_im = 0.0;
                    continue;
                }
                break;
            }
            case run_kind(op_divide): {
                // Only while c*c and a*c are in range; beyond it the quotient scales first.
                const double product = out_re * work_re[right];
                const double denominator = work_re[right] * work_re[right];
                if (out_im == 0.0 && work_im[right] == 0.0 && std::isnormal(denominator) &&
                    (out_re == 0.0 || std::isnormal(product))) {
                    out_re = (product == 0.0 ? 0.0 : product) / denominator;
                    out_im = 0.0;
                    continue;
                }
                break;
            }
            case run_kind(op_power):
            case run_kind(token_pow):
                if (real_line && out_im == 0.0 && work_im[right] == 0.0) {
                    out_re = real_power(out_re, work_re[right]);
                    out_im = 0.0;
                    continue;
                }
                break;
            case run_kind(token_atan2):
                if (real_line && out_im == 0.0 && work_im[right] == 0.0) {
                    out_re = real_atan2(out_re, work_re[right]);
                    out_im = 0.0;
                    continue;
                }
                break;
            default:
                if (real_line && out_im == 0.0 &&
                    take_real_function(program.code[g], out_re, out_im)) {
                    continue;
                }
                break;
        }
        if (!run_instruction(program, g)) {
            return 0;
        }
    }
    re = work_re[program.result_slot];
    im = work_im[program.result_slot];
    return 1;
}

}  // namespace numora
