// SPDX-License-Identifier: MIT
#include "engine/evaluate_line.h"

#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/lexer.h"
#include "engine/text_chars.h"
#include "engine/token_list.h"
#include "engine/user_variables.h"

namespace numora {
namespace {

// Copies a typed line into engine.statement without its white space, noting where each kept
// character stood, and evaluates each statement as soon as its ';' or the end of the line is
// reached. A target is stored only after its statement has evaluated, so a later failure leaves
// the line's earlier assignments in place.
constexpr int line_limit = 256;

}  // namespace

bool evaluate_statement(TrigMode mode) {
    engine.assignment_made = 0;
    raise_error(error_unknown, 0);
    if (!split_assignment(engine.assignment_target)) {
        return false;
    }
    if (!tokenize_statement()) {
        return false;
    }
    if (main_tokens.count == 0) {
        // For an empty statement, entry 0 is the position of its ';': in "1;;2" the error points
        // at 2.
        raise_error(error_extra_semicolon, engine.position_map[0]);
        return false;
    }
    engine.last_result = {unset_result_value, 0.0};
    double re = 0.0;
    double im = 0.0;
    if (!evaluate_tokens(mode, re, im)) {
        return false;
    }
    engine.last_result = {re, im};
    if (engine.assignment_made == 1) {
        store_user_variable(engine.assignment_target);
    }
    return true;
}

bool evaluate_line(std::string_view text, TrigMode mode, int& nothing_evaluated) {
    engine.complex_mode = 0;
    iteration_names.count = 0;
    int length = 0;
    // Each statement clears engine.assignment_made, so the line keeps its own record; in "a=1;2"
    // the second statement would otherwise leave 0.
    bool line_assigned = false;
    bool after_semicolon = false;
    int j = 0;
    for (; static_cast<std::size_t>(j) < text.size() && text[j] != '!'; ++j) {
        const char c = text[j];
        if (is_white_space(c)) {
            continue;
        }
        if (is_control_character(c)) {
            raise_error(error_unrecognized_term, j);
            return false;
        }
        engine.statement[length] = c;
        engine.position_map[length] = j;
        after_semicolon = false;
        if (c == ';') {
            engine.statement[length] = '\0';
            after_semicolon = true;
            if (!evaluate_statement(mode)) {
                return false;
            }
            line_assigned = line_assigned || engine.assignment_made == 1;
            length = 0;
        } else {
            ++length;
        }
        // White space never gets here, so trailing blanks may run past position 255. Stopping at
        // 256 keeps length within 255, leaving room for the terminator.
        if (j + 1 >= line_limit || length >= line_limit) {
            return false;
        }
    }
    engine.statement[length] = '\0';
    // An assignment with nothing after the '=' reports the place where its expression ends.
    engine.position_map[length] = j;
    if (length == 0) {
        // In "1;" nothing follows the ';' but a statement has run, so only a blank or comment-only
        // line counts as nothing evaluated.
        if (!after_semicolon) {
            nothing_evaluated = 1;
        }
        if (line_assigned) {
            engine.assignment_made = 1;
        }
        return true;
    }
    const bool evaluated = evaluate_statement(mode);
    if (line_assigned) {
        engine.assignment_made = 1;
    }
    return evaluated;
}

}  // namespace numora
