// SPDX-License-Identifier: MIT
// The plot's reading of a typed line: which function to draw, and what the call around it says.
#include "plot/plotted_function.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/answer_evaluation.h"
#include "engine/iteration_functions.h"
#include "engine/lexer.h"
#include "engine/text_chars.h"
#include "plot/kept_engine_state.h"

namespace numora {
namespace {

// The statement the plot reads: white space dropped, and the position in the typed line of
// every character kept.
struct Statement {
    char chars[statement_capacity] = {};
    std::int32_t positions[statement_capacity] = {};
    int start = 0;  // after an assignment's '='
    int length = 0;
};

void fail_with(PlotError& error, std::int32_t code, std::int32_t position, const char* message) {
    error.code = code;
    error.position = position;
    std::snprintf(error.message, sizeof error.message, "%s", message);
}

// The last statement of the line with anything in it, as the driver splits the line; false with
// the error for a control character (2003) or a line over 255 characters.
[[nodiscard]] bool take_statement(std::string_view line, Statement& statement, PlotError& error) {
    if (line.size() > static_cast<std::size_t>(max_expression_length)) {
        raise_custom_error(too_many_characters_text, -1);
        take_engine_error(error);
        return false;
    }
    int length = 0;
    for (std::size_t j = 0; j < line.size() && line[j] != '!'; ++j) {
        const char c = line[j];
        if (is_white_space(c)) {
            continue;
        }
        if (is_control_character(c)) {
            raise_error(error_unrecognized_term, static_cast<std::int32_t>(j));
            take_engine_error(error);
            return false;
        }
        if (c == ';') {
            // A statement after it writes over this one; an empty one leaves it.
            statement.length = length > 0 ? length : statement.length;
            length = 0;
            continue;
        }
        statement.chars[length] = c;
        statement.positions[length] = static_cast<std::int32_t>(j);
        ++length;
    }
    statement.length = length > 0 ? length : statement.length;
    statement.chars[statement.length] = '\0';
    const char* equals = std::strchr(statement.chars, '=');
    statement.start = equals != nullptr ? static_cast<int>(equals - statement.chars) + 1 : 0;
    return true;
}

// The statement's expression lexed into main_tokens, no name but @x an iteration variable.
[[nodiscard]] bool lex_statement(const Statement& statement) {
    iteration_names.count = 0;
    prepare_evaluation();
    return tokenize_statement(
        {statement.chars + statement.start, statement.positions + statement.start}, main_tokens);
}

[[nodiscard]] PlotKind kind_of(TokenType call) {
    switch (call) {
        case token_integ:
            return PlotKind::integ;
        case token_slope:
            return PlotKind::slope;
        case token_root:
            return PlotKind::root;
        default:
            return PlotKind::rootc;
    }
}

[[nodiscard]] std::int32_t first_iteration_call() {
    for (std::int32_t s = main_tokens.first; s >= 0; s = main_tokens.next[s]) {
        if (is_iteration_function(main_tokens.type[s])) {
            return s;
        }
    }
    return -1;
}

[[nodiscard]] bool holds_iteration_variable() {
    for (std::int32_t s = main_tokens.first; s >= 0; s = main_tokens.next[s]) {
        if (is_iteration_variable(main_tokens.type[s])) {
            return true;
        }
    }
    return false;
}

// The call's first argument becomes f, its other arguments the interval, point or guess.
[[nodiscard]] bool read_call(std::int32_t name, TrigMode mode, PlottedFunction& f) {
    const std::int32_t close = find_iteration_call_end(main_tokens, name);
    IterationCall call;
    if (close < 0 || !read_iteration_call(name, close, mode, call)) {
        return false;
    }
    f.kind = kind_of(call.kind);
    f.program = *call.integrand;
    f.position = call.integrand_position;
    f.from = call.arguments[1].re;
    f.to = call.count > 2 ? call.arguments[2].re : call.arguments[1].re;
    f.guess = call.arguments[1];
    return true;
}

}  // namespace

void take_engine_error(PlotError& error) {
    const ErrorReport report = error_report();
    fail_with(error, report.code, report.position, report.message);
}

PlotReading read_plotted_function(std::string_view line, TrigMode mode, PlottedFunction& f,
                                  PlotError& error) {
    const KeptEngineState kept;
    Statement statement;
    if (!take_statement(line, statement, error)) {
        return PlotReading::error;
    }
    if (statement.start >= statement.length) {
        return PlotReading::nothing;
    }
    if (!lex_statement(statement)) {
        take_engine_error(error);
        return PlotReading::error;
    }
    f.mode = mode;
    const std::int32_t call = first_iteration_call();
    if (call >= 0) {
        if (!read_call(call, mode, f)) {
            take_engine_error(error);
            return PlotReading::error;
        }
        return PlotReading::plotted;
    }
    if (!holds_iteration_variable()) {
        return PlotReading::no_variable;
    }
    f.kind = PlotKind::function;
    f.program.count = 0;
    if (!compile_expression(main_tokens, mode, f.program)) {
        take_engine_error(error);
        return PlotReading::error;
    }
    f.position = f.program.count > 0 ? f.program.position[0] : 0;
    return PlotReading::plotted;
}

bool evaluate_plot_value(std::string_view text, TrigMode mode, ComplexValue& value,
                         PlotError& error) {
    const KeptEngineState kept;
    Statement statement;
    if (!take_statement(text, statement, error)) {
        return false;
    }
    if (statement.start >= statement.length) {
        raise_error(error_extra_semicolon, statement.length > 0 ? statement.positions[0] : 0);
        take_engine_error(error);
        return false;
    }
    if (!lex_statement(statement) || !evaluate_tokens(mode, value.re, value.im)) {
        take_engine_error(error);
        return false;
    }
    return true;
}

bool evaluate_plotted(PlottedFunction& f, double x, ComplexValue& value, PlotError& error) {
    const KeptEngineState kept;
    iteration_values[0] = {x, 0.0};
    prepare_evaluation();
    if (!run_program(f.program, value.re, value.im)) {
        take_engine_error(error);
        return false;
    }
    return true;
}

void evaluate_plotted(PlottedFunction& f, const double* x, int count, ComplexValue* values,
                      bool* failed) {
    // In blocks, so that a failed run, which ends a batch, costs the points of one block run
    // one at a time.
    constexpr int block = 64;
    const KeptEngineState kept;
    ComplexValue points[block];
    for (int begin = 0; begin < count; begin += block) {
        const int n = std::min(block, count - begin);
        for (int k = 0; k < n; ++k) {
            points[k] = {x[begin + k], 0.0};
        }
        if (run_program_batch(f.program, 0, points, n, values + begin)) {
            std::fill(failed + begin, failed + begin + n, false);
            continue;
        }
        for (int k = 0; k < n; ++k) {
            iteration_values[0] = points[k];
            ComplexValue& value = values[begin + k];
            failed[begin + k] = !run_program(f.program, value.re, value.im);
            if (failed[begin + k]) {
                value = {};
            }
        }
    }
}

}  // namespace numora
