// SPDX-License-Identifier: MIT
// Lines that call the built-in functions: the evaluator's calls, argument binding and the
// error positions it gives the functions' failures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "common/math_constants.h"
#include "engine/evaluator.h"
#include "engine/lexer.h"
#include "engine/token_list.h"
#include "tests/engine/engine_fixture.h"

namespace numora {
namespace {

using testing::LineRow;
using FunctionsInLinesTest = testing::EngineTest;

// Runs built-in functions by two routes. The first test passes whole lines to evaluate() and
// compares value, error code and position through expect_row. The second goes a level lower: it
// tokenizes and compiles one expression, then runs the same program for several values of an
// iteration variable.
TEST_F(FunctionsInLinesTest, CallsAndTheirErrors) {
    // The financial rows work out by hand: fv(1,2,3,4) is 4*3^3 + (3^3-1)/2 = 108 + 13 = 121. A
    // failing function is reported at the last letter of its name, counted in the whole line with
    // blanks, so "1+1; sqrt(-4)" gives 8. An imaginary literal lets sqrt(-4) give 2i, even from an
    // earlier statement of the line.
    const LineRow rows[] = {
        {"pow(2,3)", 8, 0, 0, 0},
        {"2*sin(30)+pow(2,3)", 9, 0, 0, 0},
        {"s in(0)", 0, 0, 0, 0},
        {"SIN(0)", 0, 0, 0, 0},
        {"atan2(1,1)", 45, 0, 0, 0},
        {"atan2(1,2)*0", 0, 0, 0, 0},
        {"sqrt(abs(-16))+floor(-2.5)", 1, 0, 0, 0},
        {"-sqrt(4)^2", -4, 0, 0, 0},
        {"fact(5)", 120, 0, 0, 0},
        {"fv(1,2,3,4)", 121, 0, 0, 0},
        {"pv(1,2,3)", 26.0 / 54.0, 0, 0, 0},
        {"pmt(1,2,3)", 54.0 / 26.0, 0, 0, 0},
        {"pow(2,-1)", 0.5, 0, 0, 0},
        {"atan2(-1,-1)", -135, 0, 0, 0},
        {"exp(1)-e", 0, 0, 0, 0},
        {"sqrt(-4)+0i", 0, 2, 0, 0},
        {"b=1i; sqrt(-4)", 0, 2, 0, 0},
        {"log(-1)+0i", 0, PI, 0, 0},
        {"sqrt(-1)", 0, 0, error_sqrt_domain, 3},
        {"x=sqrt(-1)", 0, 0, error_sqrt_domain, 5},
        {"1+1; sqrt(-4)", 0, 0, error_sqrt_domain, 8},
        {"fact(2.5)", 0, 0, error_fact_not_integer, 3},
        {"1+log(-1)", 0, 0, error_log_domain, 4},
        {"2*acos(2)", 0, 0, error_acos_domain, 5},
        {"pmt(1i,0.01,12)", 0, 0, error_pmt_complex, 2},
        {"(1+1i)/(0i)", 0, 0, error_division_by_zero, 6},
    };
    for (const LineRow& row : rows) {
        SCOPED_TRACE(row.line);
        testing::expect_row(evaluate(row.line), row);
    }
}

TEST_F(FunctionsInLinesTest, FunctionsOfIterationVariablesRunRepeatedly) {
    const std::string text = "atan2(sin(@x)+0.5,cos(@x)+1.5)";
    std::int32_t positions[token_capacity] = {};
    // The bound takes in the terminator, so the end of the text has a position too.
    for (std::size_t k = 0; k <= text.size(); ++k) {
        positions[k] = static_cast<std::int32_t>(k);
    }
    static TokenList list;
    static CompiledProgram program;
    ASSERT_EQ(tokenize_statement(StatementText{text.c_str(), positions}, list), 1);
    ASSERT_EQ(compile_expression(list, TrigMode::radians, program), 1) << engine.error.code;
    for (double x : {0.0, 0.5, -1.25}) {
        SCOPED_TRACE(x);
        // The program reads slot 0 when it runs, so a new x needs no recompiling.
        iteration_values[0] = {x, 0.0};
        double re = 0, im = 0;
        ASSERT_EQ(run_program(program, re, im), 1);
        EXPECT_DOUBLE_EQ(re, std::atan2(std::sin(x) + 0.5, std::cos(x) + 1.5));
        EXPECT_EQ(im, 0.0);
    }
}

}  // namespace
}  // namespace numora
