// SPDX-License-Identifier: MIT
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
    // Only the first operand_count entries are set; the rest of both arrays stays uninitialized.
    for (std::int32_t k = 0; k < program.operand_count[g]; ++k) {
        arguments_re[k] = program.work[program.operands[g][k]].re;
        arguments_im[k] = program.work[program.operands[g][k]].im;
    }
    return run_steps::run_long_way(program, g, arguments_re, arguments_im,
                                   program.work[token_capacity + g]);
}

// The run over real parts alone, in a real line with real values, over the program's real
// steps: false when a variable is not real with +0i, or at the first step without its real
// shortcut, after which the complex run takes every instruction's shortcut or its long way.
bool run_real(CompiledProgram& program, double& re) {
    double* const work = program.real_work;
    bool real = true;
    for (std::int32_t k = 0; k < program.variable_count; ++k) {
        const ComplexValue& value = iteration_values[program.variable_entries[k]];
        real &= run_steps::is_plus_zero(value.im);
        work[program.variable_slots[k]] = value.re;
    }
    if (!real) {
        return false;
    }
    // The result of the step before stays in a register: a step of a chain reads it from there
    // rather than waiting for it to come back from memory.
    const TrigMode mode = program.trig_mode;
    double* result = work + token_capacity;
    const RealStep* const end = program.real_steps + program.real_step_count;
    // Before the first step, "the step before" is the list's last slot, which holds its own
    // value there.
    std::int32_t previous = token_capacity - 1;  // the slot of the step before
    double last = work[previous];
    for (const RealStep* step = program.real_steps; step != end; ++step, ++result, ++previous) {
        const auto operand = [work, last, previous](std::int32_t slot) {
            return slot == previous ? last : work[slot];
        };
        const std::int32_t third = step->third;
        if (!run_steps::real_step(
                step->kind, mode, operand(step->left), operand(step->right),
                [&operand, third] { return operand(third); }, last)) {
            return false;
        }
        *result = last;
    }
    re = work[program.real_result_slot];
    return true;
}

// The run that takes every instruction's shortcut where it has one and the long way elsewhere.
[[gnu::noinline]] bool run_complex(CompiledProgram& program, double& re, double& im) {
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

}  // namespace

bool run_program(CompiledProgram& program, double& re, double& im) {
    if (engine.complex_mode == 0 && program.real_values && run_real(program, re)) {
        im = program.real_result_im;
        return true;
    }
    return run_complex(program, re, im);
}

}  // namespace numora
