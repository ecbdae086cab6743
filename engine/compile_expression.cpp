// Compiling a token list: innermost parentheses first, function calls, then the rest.
#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/lexer.h"
#include "engine/program_builder.h"
#include "engine/step_guard.h"

namespace numora {
namespace {

// Notes which slots a run must load, before compiling unlinks anything.
int gather_loads(const TokenList& list, CompiledProgram& program) {
    program.value_count = 0;
    program.variable_count = 0;
    StepGuard guard(list);
    for (std::int32_t s = list.first; s >= 0; s = list.next[s]) {
        if (!guard.step()) {
            return 0;
        }
        const TokenType type = list.type[s];
        if (type >= token_iteration_variable &&
            type < token_iteration_variable + iteration_name_slots) {
            program.variable_slots[program.variable_count] = s;
            program.variable_entries[program.variable_count++] = type - token_iteration_variable;
        } else if (is_operand(type)) {
            program.value_slots[program.value_count++] = s;
        }
    }
    return 1;
}

// Finds the innermost pair: the first ')' and the last '(' before it (-1 when none).
int find_innermost_pair(const TokenList& list, std::int32_t& open, std::int32_t& close) {
    open = -1;
    close = -1;
    StepGuard guard(list);
    for (std::int32_t s = list.first; s >= 0; s = list.next[s]) {
        if (!guard.step()) {
            return 0;
        }
        if (list.type[s] == token_open) {
            open = s;
        } else if (list.type[s] == token_close) {
            if (open < 0) {
                raise_error(error_missing_left_parenthesis, list.position[s]);
                return 0;
            }
            close = s;
            return 1;
        }
    }
    if (open >= 0) {
        raise_error(error_missing_right_parenthesis, list.position[open]);
        return 0;
    }
    return 1;
}

// The function token before '(' becomes one instruction over its compiled arguments.
int compile_call(TokenList& list, std::int32_t function, std::int32_t open, std::int32_t close,
                 CompiledProgram& program) {
    const std::int32_t first_argument = list.next[open];
    if (!is_operand(list.type[first_argument])) {
        raise_error(error_call_lacks_value, list.position[function]);
        return 0;
    }
    const TokenType code = list.type[function];
    const int g = append_instruction(program, code, list.position[function]);
    if (g < 0) {
        return 0;
    }
    int argument = 1;
    StepGuard guard(list);
    for (std::int32_t s = first_argument; s >= 0 && s != close; s = list.next[s]) {
        if (!guard.step()) {
            return 0;
        }
        if (list.type[s] == token_comma) {
            if (++argument > max_operands) {
                raise_error(error_loop, list.position[list.first]);
                return 0;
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
        return 0;
    }
    std::int32_t slot = function;
    return bind_function_arguments(list, slot, list.first, list.last);
}

int compile_parentheses(TokenList& list, CompiledProgram& program) {
    for (;;) {
        std::int32_t open = -1;
        std::int32_t close = -1;
        if (!find_innermost_pair(list, open, close)) {
            return 0;
        }
        if (open < 0) {
            return 1;
        }
        if (close == open + 1) {
            raise_error(error_empty_parentheses, list.position[open]);
            return 0;
        }
        if (!Simplify(list, list.next[open], list.prev[close], program)) {
            return 0;
        }
        const std::int32_t before = list.prev[open];
        if (before >= 0 && is_builtin_function(list.type[before]) &&
            !compile_call(list, before, open, close, program)) {
            return 0;
        }
        std::int32_t lo = list.first;
        std::int32_t hi = list.last;
        if (!Squish1(list, open, lo, hi)) {
            return 0;
        }
        lo = list.first;
        hi = list.last;
        if (!Squish1(list, close, lo, hi)) {
            return 0;
        }
    }
}

}  // namespace

int compile_expression(TokenList& list, CompiledProgram& program) {
    program.count = 0;
    if (list.first < 0) {
        raise_error(error_invalid_syntax, -1);
        return 0;
    }
    if (!gather_loads(list, program) || !compile_parentheses(list, program)) {
        return 0;
    }
    if (list.first != list.last && !Simplify(list, list.first, list.last, program)) {
        return 0;
    }
    if (list.first != list.last) {
        raise_error(list.type[1] == token_comma ? error_too_many_arguments_or_comma
                                                : error_missing_operator,
                    list.position[list.first]);
        return 0;
    }
    if (!is_operand(list.type[list.first])) {
        raise_error(error_invalid_syntax, list.position[list.first]);
        return 0;
    }
    for (int g = 0; g < program.count; ++g) {
        int n = 0;
        while (n < max_operands && program.operands[g][n] >= 0) {
            ++n;
        }
        program.operand_count[g] = n;
        program.steps[g] = {run_kind(program.code[g]), program.operands[g][0],
                            program.operands[g][1]};
    }
    program.result_slot = program.count > 0 ? program.operands[program.count - 1][0] : list.first;
    return 1;
}

}  // namespace numora
