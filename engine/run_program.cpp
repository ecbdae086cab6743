#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/run_steps.h"

namespace numora {

namespace run_steps {

// Kept out of line, so that the runners' loops keep their values in registers.
[[gnu::noinline]] bool run_long_way(const CompiledProgram& program, std::int32_t g,
                                    const double* arguments_re, const double* arguments_im,
                                    ComplexValue& result) {
    result = {};
    const OperationOutcome outcome = apply_operation(
        program.code[g], program.trig_mode, arguments_re, arguments_im, result.re, result.im);
    if (outcome == OperationOutcome::applied) {
        return true;
    }
    if (outcome == OperationOutcome::failed) {
        engine.error.position = program.position[g];
    } else {
        raise_error(error_invalid_function, program.position[g]);
    }
    return false;
}

}  // namespace run_steps

namespace {

[[nodiscard, gnu::noinline]] bool run_instruction(CompiledProgram& program, std::int32_t g) {
    double arguments_re[max_operands];
    double arguments_im[max_operands];
    for (std::int32_t k = 0; k < program.operand_count[g]; ++k) {
        arguments_re[k] = program.work[program.operands[g][k]].re;
        arguments_im[k] = program.work[program.operands[g][k]].im;
    }
    return run_steps::run_long_way(program, g, arguments_re, arguments_im,
                                   program.work[token_capacity + g]);
}

// The run over real parts alone, in a real line with real values: false when a variable is not
// real with +0i, or at the first instruction without its real shortcut, which the complex run
// then takes the long way.
bool run_real(CompiledProgram& program, double& re) {
    double* const work = program.real_work;
    for (std::int32_t k = 0; k < program.variable_count; ++k) {
        const ComplexValue& value = iteration_values[program.variable_entries[k]];
        if (!run_steps::is_plus_zero(value.im)) {
            return false;
        }
        work[program.variable_slots[k]] = value.re;
    }
    double* const results = work + token_capacity;
    const std::int32_t count = program.count;
    const TrigMode mode = program.trig_mode;
    for (std::int32_t g = 0; g < count; ++g) {
        const RunStep step = program.steps[g];
        bool taken = false;
        results[g] =
            run_steps::real_shortcut(step.kind, mode, work[step.left], work[step.right], taken);
        if (!taken) {
            return false;
        }
    }
    re = work[program.result_slot];
    return true;
}

}  // namespace

bool run_program(CompiledProgram& program, double& re, double& im) {
    if (engine.complex_mode == 0 && program.real_values && run_real(program, re)) {
        im = program.real_result_im;
        return true;
    }
    ComplexValue* const work = program.work;
    for (std::int32_t k = 0; k < program.variable_count; ++k) {
        work[program.variable_slots[k]] = iteration_values[program.variable_entries[k]];
    }
    const bool real_line = engine.complex_mode == 0;
    const TrigMode mode = program.trig_mode;
    for (std::int32_t g = 0; g < program.count; ++g) {
        const RunStep step = program.steps[g];
        const ComplexValue left = work[step.left];
        const ComplexValue right = work[step.right];
        ComplexValue& out = work[token_capacity + g];
        if (!run_steps::take_shortcut(step.kind, mode, left.re, left.im, right.re, right.im,
                                      real_line, out.re, out.im) &&
            !run_instruction(program, g)) {
            return false;
        }
    }
    re = work[program.result_slot].re;
    im = work[program.result_slot].im;
    return true;
}

}  // namespace numora
