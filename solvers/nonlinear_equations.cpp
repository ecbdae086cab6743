// SPDX-License-Identifier: MIT
#include "solvers/nonlinear_equations.h"

#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/lexer.h"
#include "engine/text_chars.h"
#include "engine/token_list.h"
#include "solvers/linear_system_cells.h"

namespace numora {
namespace {

// Each equation keeps its tokens and its program for the whole Solve; compiled once, run as
// often as the iteration needs.
struct CompiledEquation {
    TokenList tokens;
    CompiledProgram program;
};

CompiledEquation equations[max_unknowns];

// As the driver does for a line: white space dropped, cut at the first '!', and the position of
// every kept character in the typed text recorded in engine.position_map.
void prepare_statement(const char* text) {
    int length = 0;
    for (int j = 0; text[j] != '\0' && text[j] != '!' && length < statement_capacity - 1; ++j) {
        if (is_white_space(text[j])) {
            continue;
        }
        engine.statement[length] = text[j];
        engine.position_map[length] = j;
        ++length;
    }
    engine.statement[length] = '\0';
}

}  // namespace

NonlinearStatus compile_equation(int row, const char* text, TrigMode mode) {
    prepare_statement(text);
    raise_error(error_unknown, 0);
    CompiledEquation& equation = equations[row];
    if (!tokenize_statement({engine.statement, engine.position_map}, equation.tokens)) {
        return NonlinearStatus::equation_error;
    }
    if (equation.tokens.count == 0) {
        return NonlinearStatus::illegal_operation;
    }
    equation.program.count = 0;
    if (!compile_expression(equation.tokens, mode, equation.program)) {
        return NonlinearStatus::equation_error;
    }
    return NonlinearStatus::none;
}

bool run_equation(int row, ComplexValue& value) {
    CompiledEquation& equation = equations[row];
    return run_program(equation.program, value.re, value.im);
}

}  // namespace numora
