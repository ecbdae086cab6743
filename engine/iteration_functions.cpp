// SPDX-License-Identifier: MIT
// integ, slope, root and rootc: splitting and checking the arguments, compiling the first one
// once, and handing it to the numeric routine.
#include "engine/iteration_functions.h"

#include "engine/differentiation.h"
#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/integrand.h"
#include "engine/integration.h"
#include "engine/program_integrand.h"
#include "engine/root_finding.h"

namespace numora {
namespace {

// For one call: k, the slots of the commas at depth 0 followed by the closing parenthesis,
// and the values of arguments 2..k (index 1..k-1).
struct ArgumentTable {
    // Stays 0 until split_arguments succeeds; it counts the first argument as well as the later
    // ones.
    int count = 0;
    // Argument j, counted from 0, ends just before delimiters[j], and for j > 0 starts just after
    // delimiters[j - 1]. In root(@x-2,0,5) the entries are the two commas and the ')', so count is
    // 3.
    std::int32_t delimiters[max_iteration_arguments] = {};
    // Slot 0 stays at its default, because the first argument is compiled for repeated runs and
    // has no single value.
    ComplexValue values[max_iteration_arguments];
};

// The iteration functions' own token list and program: each argument in turn, the first one
// last, so that its compiled form stays for the numeric routine to run.
TokenList iteration_tokens;
// One program serves every argument, so each compile replaces the one before. A later argument
// must be run before the next is compiled, and the first argument must come last.
CompiledProgram iteration_program;

// Returns false so that a caller can raise an error and leave in one statement, or use the call as
// the right side of an ||.
[[nodiscard]] bool fail_at(std::int32_t code, std::int32_t position) {
    raise_error(code, position);
    return false;
}

// The delimiters: the commas at parenthesis depth 0 between the parentheses, then the ')'.
[[nodiscard]] bool split_arguments(std::int32_t name, std::int32_t close, ArgumentTable& table) {
    const std::int32_t call_position = main_tokens.position[name];
    int depth = 0;
    int commas = 0;
    int steps = 0;
    // The walk starts behind the '(' that follows the name and stops at close, so neither of the
    // call's own parentheses changes depth. In integ(f(@x,2),0,1) the inner comma is met at depth
    // 1 and skipped, leaving three arguments.
    for (std::int32_t s = main_tokens.next[main_tokens.next[name]]; s != close;
         s = main_tokens.next[s]) {
        // A negative slot means the links ended before close; the step limit stops a walk whose
        // links form a cycle.
        if (s < 0 || ++steps > token_capacity) {
            return fail_at(error_loop, call_position);
        }
        const TokenType type = main_tokens.type[s];
        if (type == token_open) {
            ++depth;
        } else if (type == token_close) {
            --depth;
        } else if (type == token_comma && depth == 0) {
            // Tested before the store: four commas and the closing parenthesis fill the five
            // delimiter slots, so a fifth comma would leave no room for the parenthesis.
            if (commas == max_iteration_arguments - 1) {
                return fail_at(error_iteration_too_many_arguments, call_position);
            }
            table.delimiters[commas++] = s;
        }
    }
    table.delimiters[commas] = close;
    table.count = commas + 1;
    return true;
}

// Copies main_tokens first..last into the iteration list and compiles it.
[[nodiscard]] bool compile_range(std::int32_t first, std::int32_t last, std::int32_t call_position,
                                 TrigMode mode) {
    if (!copy_token_range(first, last, iteration_tokens)) {
        // copy_token_range raised its error at the argument's first token; only the position is
        // replaced, and the code stays.
        engine.error.position = call_position;
        return false;
    }
    // The count left after compiling also tells read_iteration_call whether position[0] belongs to
    // this argument.
    iteration_program.count = 0;
    return compile_expression(iteration_tokens, mode, iteration_program);
}

// Arguments 2..k, each compiled and run once.
[[nodiscard]] bool evaluate_later_arguments(std::int32_t name, ArgumentTable& table,
                                            TrigMode mode) {
    const std::int32_t call_position = main_tokens.position[name];
    for (int j = 1; j < table.count; ++j) {
        const std::int32_t before = table.delimiters[j - 1];
        const std::int32_t first = main_tokens.next[before];
        // Two delimiters in a row, as in integ(@x,,1). Without this test, last would be the comma
        // in front of first, and a walk from first along next would not meet it.
        if (first == table.delimiters[j]) {
            return fail_at(error_missing_argument, main_tokens.position[before]);
        }
        const std::int32_t last = main_tokens.prev[table.delimiters[j]];
        bool has_variable = false;
        if (!contains_iteration_variable(first, last, has_variable)) {
            engine.error.position = call_position;
            return false;
        }
        if (has_variable) {
            return fail_at(error_iteration_variable_in_argument, call_position);
        }
        ComplexValue& value = table.values[j];
        // Run at once, while the shared program still holds this argument. Errors from compiling
        // or running keep the position they were raised with.
        if (!compile_range(first, last, call_position, mode) ||
            !run_program(iteration_program, value.re, value.im)) {
            return false;
        }
    }
    return true;
}

// The numeric routine of the call's function.
[[nodiscard]] bool compute(const IterationCall& call, TrigMode mode, ComplexValue& result) {
    const Integrand f = program_integrand(*call.integrand, call.integrand_position);
    const ComplexValue* argument = call.arguments;
    switch (call.kind) {
        case token_integ:
            // Passing only the real parts loses nothing, since check_iteration_arguments has
            // refused limits with a nonzero imaginary part.
            return integrate(f, argument[1].re, argument[2].re, mode, result);
        case token_slope:
            return differentiate(f, argument[1].re, mode, result);
        case token_root:
            return find_first_root(f, argument[1].re, argument[2].re, result);
        default:
            // Only rootc gets here, other kinds having been refused by the argument check; its
            // argument is passed whole because it may be complex.
            return find_complex_root(f, argument[1], result);
    }
}

}  // namespace

bool check_iteration_arguments(TokenType kind, int count, const ComplexValue* values,
                               bool has_variable, std::int32_t call_position) {
    switch (kind) {
        case token_integ:
            // The count is tested before the values are read, so values[2] is touched only when
            // the call has a third argument.
            if (count != 3) {
                return fail_at(error_integ_argument_count, call_position);
            }
            if (values[1].im != 0.0 || values[2].im != 0.0) {
                return fail_at(error_integ_complex_limits, call_position);
            }
            // Returns past the @x test at the end, so integ(3,0,2) with its constant integrand is
            // accepted.
            return true;
        case token_slope:
            if (count != 2) {
                return fail_at(error_slope_argument_count, call_position);
            }
            if (values[1].im != 0.0) {
                return fail_at(error_slope_complex_point, call_position);
            }
            break;
        case token_root:
            if (count != 3) {
                return fail_at(error_root_argument_count, call_position);
            }
            if (values[1].im != 0.0 || values[2].im != 0.0) {
                return fail_at(error_root_complex_value, call_position);
            }
            break;
        case token_rootc:
            if (count != 2) {
                return fail_at(error_rootc_argument_count, call_position);
            }
            break;
        default:
            return fail_at(error_unknown_iteration_function, call_position);
    }
    return has_variable || fail_at(error_iteration_variable_required, call_position);
}

bool copy_token_range(std::int32_t first, std::int32_t last, TokenList& list) {
    clear_token_list(list);
    std::int32_t k = 0;
    for (std::int32_t s = first;; s = main_tokens.next[s], ++k) {
        // Checked before anything is written, so k is always a valid slot of the list.
        if (s < 0 || k >= token_capacity) {
            return fail_at(error_loop, main_tokens.position[first]);
        }
        list.type[k] = main_tokens.type[s];
        list.value_re[k] = main_tokens.value_re[s];
        list.value_im[k] = main_tokens.value_im[s];
        list.position[k] = main_tokens.position[s];
        list.prev[k] = k - 1;
        list.next[k] = -1;
        if (k > 0) {
            list.next[k - 1] = k;
        }
        // Leaves before k is incremented, so k is then the slot of the last token copied.
        if (s == last) {
            break;
        }
    }
    list.first = 0;
    list.last = k;
    list.count = k;
    return true;
}

bool contains_iteration_variable(std::int32_t first, std::int32_t last, bool& contains) {
    int steps = 0;
    contains = false;
    for (std::int32_t s = first;; s = main_tokens.next[s]) {
        if (s < 0 || ++steps > token_capacity) {
            raise_error(error_loop, main_tokens.position[first]);
            return false;
        }
        if (is_iteration_variable(main_tokens.type[s])) {
            contains = true;
            return true;
        }
        // Tested after the type, so the token at last is examined too.
        if (s == last) {
            return true;
        }
    }
}

bool read_iteration_call(std::int32_t name, std::int32_t close, TrigMode mode,
                         IterationCall& call) {
    const std::int32_t call_position = main_tokens.position[name];
    ArgumentTable table;
    // The later arguments are finished before the first is compiled, since both use
    // iteration_program.
    if (!split_arguments(name, close, table) || !evaluate_later_arguments(name, table, mode)) {
        return false;
    }
    // The first argument, compiled once for the routine to run.
    const std::int32_t first = main_tokens.next[main_tokens.next[name]];
    if (first == table.delimiters[0]) {
        return fail_at(error_missing_argument, main_tokens.position[first]);
    }
    const std::int32_t last = main_tokens.prev[table.delimiters[0]];
    bool has_variable = false;
    if (!contains_iteration_variable(first, last, has_variable)) {
        engine.error.position = call_position;
        return false;
    }
    if (!compile_range(first, last, call_position, mode)) {
        return false;
    }
    call.kind = main_tokens.type[name];
    call.count = table.count;
    for (int j = 0; j < max_iteration_arguments; ++j) {
        call.arguments[j] = table.values[j];
    }
    call.call_position = call_position;
    call.integrand_position =
        iteration_program.count > 0 ? iteration_program.position[0] : call_position;
    call.integrand = &iteration_program;
    // Runs after the later arguments were evaluated, so an error inside one of them is reported
    // ahead of a wrong argument count.
    return check_iteration_arguments(call.kind, call.count, call.arguments, has_variable,
                                     call_position);
}

bool evaluate_iteration_function(std::int32_t name, std::int32_t close, TrigMode mode) {
    IterationCall call;
    ComplexValue result;
    if (!read_iteration_call(name, close, mode, call) || !compute(call, mode, result)) {
        return false;
    }
    // Reached only after both steps succeeded, so a failed call leaves its name token unchanged.
    main_tokens.type[name] = token_value;
    main_tokens.value_re[name] = result.re;
    main_tokens.value_im[name] = result.im;
    return true;
}

}  // namespace numora
