// SPDX-License-Identifier: MIT
// Compiling a token list: innermost parentheses first, function calls, then the rest.
#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/lexer.h"
#include "engine/program_builder.h"
#include "engine/run_steps.h"
#include "engine/step_guard.h"

namespace numora {
namespace {

// Before compiling unlinks anything: copies each value token of the list into its work slot,
// and gives every token of one iteration variable the work slot of its first token, which a run
// loads. location[s] becomes the work slot of token s of the list (-1 for the other tokens);
// compiling reads no other slots.
bool gather_loads(const TokenList& list, CompiledProgram& program, std::int32_t* location) {
    program.variable_count = 0;
    program.real_values = true;
    std::int32_t variable_slot[iteration_name_slots];
    for (std::int32_t& slot : variable_slot) {
        slot = -1;
    }
    StepGuard guard(list);
    for (std::int32_t s = list.first; s >= 0; s = list.next[s]) {
        if (!guard.step()) {
            return false;
        }
        location[s] = -1;
        const TokenType type = list.type[s];
        if (type >= token_iteration_variable &&
            type < token_iteration_variable + iteration_name_slots) {
            const std::int32_t entry = type - token_iteration_variable;
            if (variable_slot[entry] < 0) {
                variable_slot[entry] = s;
                program.variable_slots[program.variable_count] = s;
                program.variable_entries[program.variable_count++] = entry;
                program.work[s] = {0.0, 0.0};  // until a run loads it: +0i, as a real run takes it
            }
            location[s] = variable_slot[entry];
        } else if (is_operand(type)) {
            program.work[s] = {list.value_re[s], list.value_im[s]};
            program.real_work[s] = list.value_re[s];
            program.real_values = program.real_values && list.value_im[s] == 0.0;
            location[s] = s;
        }
    }
    return true;
}

// Gives each instruction a result slot of its own and turns its operands into work slots: an
// operand is the value a token held when compiled, or the result of the instruction that last
// wrote into the token's slot. Returns the work slot of the expression's value, or -1 (2109)
// for an instruction without operands or an operand that is no value at all, which compiling
// never leaves behind.
std::int32_t assign_work_slots(const TokenList& list, CompiledProgram& program,
                               std::int32_t* location) {
    // The imaginary part of each work slot in a real run: the values' own, +0 for the variables,
    // and what the instructions leave.
    double result_im[instruction_capacity];
    const auto real_run_im = [&program, &result_im](std::int32_t slot) {
        return slot >= token_capacity ? result_im[slot - token_capacity] : program.work[slot].im;
    };
    for (std::int32_t g = 0; g < program.count; ++g) {
        std::int32_t* const operands = program.operands[g];
        const std::int32_t target = operands[0];
        std::int32_t n = 0;
        for (; n < max_operands && operands[n] >= 0; ++n) {
            operands[n] = location[operands[n]];
            if (operands[n] < 0) {
                raise_error(error_invalid_function, program.position[g]);
                return -1;
            }
        }
        if (n == 0) {
            raise_error(error_invalid_function, program.position[g]);
            return -1;
        }
        program.operand_count[g] = n;
        const std::int32_t out = token_capacity + g;
        location[target] = out;
        const RunStep step = {run_kind(program.code[g]), operands[0],
                              n > 1 ? operands[1] : operands[0]};
        program.steps[g] = step;
        result_im[g] = run_steps::shortcut_imaginary_part(step.kind, real_run_im(step.left),
                                                          real_run_im(step.right));
    }
    const std::int32_t result =
        program.count > 0 ? token_capacity + program.count - 1 : location[list.first];
    if (result < 0) {
        raise_error(error_invalid_function, list.position[list.first]);
        return -1;
    }
    program.real_result_im = real_run_im(result);
    return result;
}

// Finds the innermost pair: the first ')' and the last '(' before it (-1 when none).
bool find_innermost_pair(const TokenList& list, std::int32_t& open, std::int32_t& close) {
    open = -1;
    close = -1;
    StepGuard guard(list);
    for (std::int32_t s = list.first; s >= 0; s = list.next[s]) {
        if (!guard.step()) {
            return false;
        }
        if (list.type[s] == token_open) {
            open = s;
        } else if (list.type[s] == token_close) {
            if (open < 0) {
                raise_error(error_missing_left_parenthesis, list.position[s]);
                return false;
            }
            close = s;
            return true;
        }
    }
    if (open >= 0) {
        raise_error(error_missing_right_parenthesis, list.position[open]);
        return false;
    }
    return true;
}

// The function token before '(' becomes one instruction over its compiled arguments.
bool compile_call(TokenList& list, std::int32_t function, std::int32_t open, std::int32_t close,
                  CompiledProgram& program) {
    const std::int32_t first_argument = list.next[open];
    if (!is_operand(list.type[first_argument])) {
        raise_error(error_call_lacks_value, list.position[function]);
        return false;
    }
    const TokenType code = list.type[function];
    const int g = append_instruction(program, code, list.position[function]);
    if (g < 0) {
        return false;
    }
    int argument = 1;
    StepGuard guard(list);
    for (std::int32_t s = first_argument; s >= 0 && s != close; s = list.next[s]) {
        if (!guard.step()) {
            return false;
        }
        if (list.type[s] == token_comma) {
            if (++argument > max_operands) {
                raise_error(error_loop, list.position[list.first]);
                return false;
            }
            continue;
        }
        program.operands[g][argument - 1] = s;
        if (argument < max_operands) {
            program.operands[g][argument] = -1;
        }
    }
    if (argument != function_arity(code)) {
        raise_error(error_argument_count, list.position[function]);
        return false;
    }
    std::int32_t slot = function;
    return bind_function_arguments(list, slot, list.first, list.last);
}

bool compile_parentheses(TokenList& list, CompiledProgram& program) {
    for (;;) {
        std::int32_t open = -1;
        std::int32_t close = -1;
        if (!find_innermost_pair(list, open, close)) {
            return false;
        }
        if (open < 0) {
            return true;
        }
        if (close == open + 1) {
            raise_error(error_empty_parentheses, list.position[open]);
            return false;
        }
        if (!Simplify(list, list.next[open], list.prev[close], program)) {
            return false;
        }
        const std::int32_t before = list.prev[open];
        if (before >= 0 && is_builtin_function(list.type[before]) &&
            !compile_call(list, before, open, close, program)) {
            return false;
        }
        std::int32_t lo = list.first;
        std::int32_t hi = list.last;
        if (!Squish1(list, open, lo, hi)) {
            return false;
        }
        lo = list.first;
        hi = list.last;
        if (!Squish1(list, close, lo, hi)) {
            return false;
        }
    }
}

}  // namespace

bool compile_expression(TokenList& list, TrigMode mode, CompiledProgram& program) {
    program.count = 0;
    program.trig_mode = mode;
    if (list.first < 0) {
        raise_error(error_invalid_syntax, -1);
        return false;
    }
    std::int32_t location[token_capacity];
    if (!gather_loads(list, program, location) || !compile_parentheses(list, program)) {
        return false;
    }
    if (list.first != list.last && !Simplify(list, list.first, list.last, program)) {
        return false;
    }
    if (list.first != list.last) {
        raise_error(list.type[1] == token_comma ? error_too_many_arguments_or_comma
                                                : error_missing_operator,
                    list.position[list.first]);
        return false;
    }
    if (!is_operand(list.type[list.first])) {
        raise_error(error_invalid_syntax, list.position[list.first]);
        return false;
    }
    program.result_slot = assign_work_slots(list, program, location);
    if (program.result_slot < 0) {
        return false;
    }
    plan_real_run(program);
    return true;
}

}  // namespace numora
