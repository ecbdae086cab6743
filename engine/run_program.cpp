#include "engine/engine_state.h"
#include "engine/evaluator.h"

namespace numora {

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
        double arguments_re[max_operands];
        double arguments_im[max_operands];
        const std::int32_t n = program.operand_count[g];
        for (std::int32_t k = 0; k < n; ++k) {
            arguments_re[k] = work_re[operands[k]];
            arguments_im[k] = work_im[operands[k]];
        }
        double result_re = 0.0;
        double result_im = 0.0;
        const int outcome =
            apply_operation(program.code[g], arguments_re, arguments_im, result_re, result_im);
        if (outcome != 1) {
            if (outcome == 0) {
                engine.error.position = program.position[g];
            } else {
                raise_error(2109, program.position[g]);
            }
            return 0;
        }
        work_re[operands[0]] = result_re;
        work_im[operands[0]] = result_im;
    }
    re = work_re[program.result_slot];
    im = work_im[program.result_slot];
    return 1;
}

}  // namespace numora
