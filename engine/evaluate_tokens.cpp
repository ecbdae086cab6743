// SPDX-License-Identifier: MIT
// Evaluating the statement's own token list.
#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/iteration_functions.h"
#include "engine/step_guard.h"

namespace numora {
namespace {

// Evaluates main_tokens in stages: each iteration-function call is reduced to its value in the
// name's slot, any iteration variable still linked is rejected, and what remains is compiled into
// one reused program and run. The stray check has to follow the calls, because only then are the
// variables that rightly stood inside them unlinked. The first failure ends the evaluation, with
// the list possibly partly reduced.
CompiledProgram statement_program;

// Finds the ')' that closes the '(' at open; -1 with 2408 raised at the function when none.
std::int32_t find_closing(const TokenList& list, std::int32_t function, std::int32_t open) {
    // The '(' at open is already counted, as the walk starts behind it: for "((1))" depth goes 1,
    // 2, 1, 0 and s stops on the outer ')'.
    int depth = 1;
    StepGuard guard(list);
    std::int32_t s = open;
    while (depth > 0) {
        s = list.next[s];
        if (s < 0) {
            raise_error(error_missing_closing_parenthesis, list.position[function]);
            return -1;
        }
        if (!guard.step()) {
            return -1;
        }
        if (list.type[s] == token_open) {
            ++depth;
        } else if (list.type[s] == token_close) {
            --depth;
        }
    }
    return s;
}

// One call of integ, slope, root or rootc: checked, handed over, then its tokens after the
// name (which now holds the value) are unlinked.
bool evaluate_call(TokenList& list, std::int32_t function, TrigMode mode) {
    const std::int32_t close = find_iteration_call_end(list, function);
    if (close < 0) {
        return false;
    }
    if (!evaluate_iteration_function(function, close, mode)) {
        return false;
    }
    std::int32_t lo = list.first;
    std::int32_t hi = list.last;
    // The bound compares slot numbers, which must rise along the list; it still ends the loop once
    // close itself is unlinked. The successor is read before Squish1 takes s out.
    for (std::int32_t s = list.next[function]; s >= 0 && s <= close;) {
        const std::int32_t after = list.next[s];
        if (!Squish1(list, s, lo, hi)) {
            return false;
        }
        s = after;
    }
    return true;
}

bool evaluate_iteration_calls(TokenList& list, TrigMode mode) {
    StepGuard guard(list);
    // After a call is reduced, the name's next link leads past its ')', so the walk resumes behind
    // the call.
    for (std::int32_t s = list.first; s >= 0; s = list.next[s]) {
        if (!guard.step()) {
            return false;
        }
        if (is_iteration_function(list.type[s]) && !evaluate_call(list, s, mode)) {
            return false;
        }
    }
    return true;
}

bool reject_stray_variables(const TokenList& list) {
    StepGuard guard(list);
    for (std::int32_t s = list.first; s >= 0; s = list.next[s]) {
        if (!guard.step()) {
            return false;
        }
        if (is_iteration_variable(list.type[s])) {
            raise_error(error_iteration_variable_outside, list.position[s]);
            return false;
        }
    }
    return true;
}

}  // namespace

std::int32_t find_iteration_call_end(const TokenList& list, std::int32_t function) {
    const std::int32_t open = list.next[function];
    if (open < 0 || list.type[open] != token_open) {
        raise_error(error_iteration_missing_open, list.position[function]);
        return -1;
    }
    const std::int32_t close = find_closing(list, function, open);
    if (close < 0) {
        return -1;
    }
    // Counts slots, relying on a call's tokens being numbered consecutively: "integ()" gives 2 and
    // is rejected, while one token between the parentheses gives 3.
    if (close - function < 3) {
        raise_error(error_empty_iteration_function, list.position[function]);
        return -1;
    }
    for (std::int32_t s = list.next[open]; s != close; s = list.next[s]) {
        if (is_iteration_function(list.type[s])) {
            raise_error(error_nested_iteration_function, list.position[s]);
            return -1;
        }
    }
    return close;
}

bool evaluate_tokens(TrigMode mode, double& re, double& im) {
    TokenList& list = main_tokens;
    if (!evaluate_iteration_calls(list, mode) || !reject_stray_variables(list)) {
        return false;
    }
    // The program outlives the statement, so the previous count is cleared before compiling.
    statement_program.count = 0;
    if (!compile_expression(list, mode, statement_program)) {
        return false;
    }
    return run_program(statement_program, re, im);
}

}  // namespace numora
