#include <array>
#include <cmath>

#include "engine/builtin_function_table.h"
#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/real_branches.h"

namespace numora {
namespace {

// The real branch of every run_kind, from the functions' table (nullptr where there is none).
constexpr std::array<RealBranch, run_kind_count> real_branches = [] {
    std::array<RealBranch, run_kind_count> branches{};
    for (const BuiltinFunction& function : builtin_functions) {
        branches[run_kind(function.code)] = function.real;
    }
    return branches;
}();

// Instruction g the long way, through the operation itself; its result goes into the work
// slot of the first operand. Returns 1, or 0 with the error set at the instruction. Kept out
// of line, so that the runner's loop keeps its values in registers.
[[nodiscard, gnu::noinline]] int run_instruction(CompiledProgram& program, std::int32_t g) {
    const std::int32_t* const operands = program.operands[g];
    double arguments_re[max_operands];
    double arguments_im[max_operands];
    const std::int32_t n = program.operand_count[g];
    for (std::int32_t k = 0; k < n; ++k) {
        arguments_re[k] = program.work_re[operands[k]];
        arguments_im[k] = program.work_im[operands[k]];
    }
    double result_re = 0.0;
    double result_im = 0.0;
    const int outcome =
        apply_operation(program.code[g], arguments_re, arguments_im, result_re, result_im);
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
                if (const RealBranch real = real_branches[step.kind];
                    real_line && out_im == 0.0 && real != nullptr && real(out_re)) {
                    out_im = 0.0;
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
