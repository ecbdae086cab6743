// SPDX-License-Identifier: MIT
#include "engine/evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "engine/lexer.h"
#include "engine/token_list.h"
#include "tests/engine/engine_fixture.h"

namespace numora {
namespace {

using testing::EngineTest;
using testing::LineRow;

using EvaluatorTest = EngineTest;

// Statements are reduced from tokens to a value, with checks on precedence, parentheses, error
// positions and expressions compiled once and run many times. EvaluatorTest mostly sends whole
// lines through evaluate and reads the answer or error from engine. CompiledListTest takes the
// steps singly: lex fills list_, compile_expression shrinks that list to one token while it writes
// program_, and run_program computes from the current iteration_values. Its positions start at
// 100, so an error placed by the list's own map cannot be mistaken for a plain index.
TEST_F(EvaluatorTest, OperatorsFollowPrecedence) {
    // Powers group from the right, so 2^3^2 is 2^9 = 512, while division and subtraction group
    // from the left: 8/2/2 is 2 and 2-3-4 is -5. A leading minus binds more loosely than a power,
    // which makes -2^2 equal to -4. The clock value 1:30 counts as 1.5, hence 3 when doubled.
    const LineRow rows[] = {
        {"2+3*4", 14, 0, 0, 0},
        {"(2+3)*4", 20, 0, 0, 0},
        {"2^3^2", 512, 0, 0, 0},
        {"8/2/2", 2, 0, 0, 0},
        {"2-3-4", -5, 0, 0, 0},
        {"-2^2", -4, 0, 0, 0},
        {"-2*3", -6, 0, 0, 0},
        {"-(2)", -2, 0, 0, 0},
        {"((2))", 2, 0, 0, 0},
        {"2**3", 8, 0, 0, 0},
        {"-2-3", -5, 0, 0, 0},
        {"2*(-3)", -6, 0, 0, 0},
        {"+2", 2, 0, 0, 0},
        {"2*3^2", 18, 0, 0, 0},
        {"2^2*3", 12, 0, 0, 0},
        {"12/4*3", 9, 0, 0, 0},
        {"1-2+3", 2, 0, 0, 0},
        {"(1+2)*(3+4)", 21, 0, 0, 0},
        {"2^(1+1)", 4, 0, 0, 0},
        {"(((1+2)*3)-4)/5", 1, 0, 0, 0},
        {"7", 7, 0, 0, 0},
        {"3i*2", 0, 6, 0, 0},
        {"1i*1i", -1, 0, 0, 0},
        {"(1+2i)*(3-1i)", 5, 5, 0, 0},
        {"1:30*2", 3, 0, 0, 0},
        {"-1i", 0, -1, 0, 0},
        {"2*e-e", 2.718281828459045, 0, 0, 0},
    };
    for (const LineRow& row : rows) {
        SCOPED_TRACE(row.line);
        testing::expect_row(evaluate(row.line), row);
    }
}

// Quotients and products whose intermediate squares or cross terms leave the double range,
// while the answer itself does not (or is a real infinity, not a complex one).
TEST_F(EvaluatorTest, ExtremeMagnitudesKeepTheirAnswer) {
    const double inf = HUGE_VAL;
    // Dividing 5 by 1e155 through the square of the divisor would give 5e155/inf = 0, and the
    // square of 1e-200 underflows to 0, so 1/1e-200 would look like a division by zero. A typed
    // 1e400 is infinity and 1e-400 is 0, which makes 1/1e-400 a real division by zero. In
    // 1e308*10/10 the product overflows first and the division cannot bring it back.
    const LineRow rows[] = {
        {"5/1e155", 5e-155, 0, 0, 0},      {"1e300/1e10", 1e290, 0, 0, 0},
        {"1e-200/1e-150", 1e-50, 0, 0, 0}, {"1/1e-200", 1e200, 0, 0, 0},
        {"1e200/1e200", 1, 0, 0, 0},       {"1/1e-160", 1e160, 0, 0, 0},
        {"1e400*2", inf, 0, 0, 0},         {"1e400/2", inf, 0, 0, 0},
        {"1e308*10/10", inf, 0, 0, 0},     {"1/1e-400", 0, 0, error_division_by_zero, 1},
        {"1/(1+exp(1000))", 0, 0, 0, 0},
    };
    for (const LineRow& row : rows) {
        SCOPED_TRACE(row.line);
        testing::expect_row(evaluate(row.line), row);
    }
}

TEST_F(EvaluatorTest, SyntaxErrorsAtTheirToken) {
    // An operator error is placed at the operator, as 4 for the slash in "1+(3/(1-1))". A wrong
    // argument count is placed at the last letter of the function's name, as 2 for sin and 1 for
    // fv, and empty parentheses at their opening one. A sign directly after another operator is
    // refused, so 2*-3 fails where 2*(-3) works. Six arguments end in error_loop, not in
    // error_argument_count.
    const LineRow rows[] = {
        {"2*-3", 0, 0, error_operator_lacks_value, 1},
        {"2^-1", 0, 0, error_operator_lacks_value, 1},
        {"+-2", 0, 0, error_operator_lacks_value, 0},
        {"--2", 0, 0, error_operator_lacks_value, 0},
        {"2*+3", 0, 0, error_operator_lacks_value, 1},
        {"()", 0, 0, error_empty_parentheses, 0},
        {"1+(2", 0, 0, error_missing_right_parenthesis, 2},
        {"(1+(2)", 0, 0, error_missing_right_parenthesis, 0},
        {"2)", 0, 0, error_missing_left_parenthesis, 1},
        {"(2))", 0, 0, error_missing_left_parenthesis, 3},
        {"sin()", 0, 0, error_empty_parentheses, 3},
        {"sin(1,2)", 0, 0, error_argument_count, 2},
        {"pow(2)", 0, 0, error_argument_count, 2},
        {"fv(1,2,3)", 0, 0, error_argument_count, 1},
        {"pmt(1,2,3,4)", 0, 0, error_argument_count, 2},
        {"sin(1,2,3,4,5,6)", 0, 0, error_loop, 2},
        {"atan2(,2)", 0, 0, error_call_lacks_value, 4},
        {"pow(2,)", 0, 0, error_pow_missing_y, 6},
        {"atan2(1,)", 0, 0, error_atan2_missing_y, 8},
        {"1,2", 0, 0, error_too_many_arguments_or_comma, 0},
        {"(1),2", 0, 0, error_missing_operator, 1},
        {"(1)(2)", 0, 0, error_missing_operator, 1},
        {"+", 0, 0, error_invalid_syntax, 0},
        {"2+", 0, 0, error_sum_lacks_operand, 1},
        {"*2", 0, 0, error_product_lacks_operand, 0},
        {"2/", 0, 0, error_product_lacks_operand, 1},
        {"2^", 0, 0, error_power_lacks_operand, 1},
        {"^2", 0, 0, error_power_lacks_operand, 0},
        {"(+)", 0, 0, error_missing_values, 1},
        {"(,)", 0, 0, error_missing_values, 1},
        {"2/0", 0, 0, error_division_by_zero, 1},
        {"1+(3/(1-1))", 0, 0, error_division_by_zero, 4},
        {"@x+1", 0, 0, error_iteration_variable_outside, 1},
        {"2*(@X)", 0, 0, error_iteration_variable_outside, 4},
        {"integ(@x,0,1)", 0, 0, error_integ_needs_radians,
         4},  // handed over; refused in degrees mode
        {"integ(integ(@x,0,1),0,1)", 0, 0, error_nested_iteration_function, 10},
        {"1+integ()", 0, 0, error_empty_iteration_function, 6},
        {"integ(@x", 0, 0, error_missing_closing_parenthesis, 4},
        {"slope((@x),1", 0, 0, error_missing_closing_parenthesis, 4},
        {"integ", 0, 0, error_unrecognized_term, 0},
        {"x  =  1/0", 0, 0, error_division_by_zero, 7},
        {"2+abc", 0, 0, error_unrecognized_term, 2},
    };
    for (const LineRow& row : rows) {
        SCOPED_TRACE(row.line);
        testing::expect_row(evaluate(row.line), row);
    }
}

TEST_F(EvaluatorTest, FailedStatementLeavesUnsetResult) {
    ASSERT_FALSE(evaluate("1+1; 2/0"));
    EXPECT_EQ(engine.error.code, error_division_by_zero);
    EXPECT_EQ(engine.error.position, 6);
    // The value 2 of the first statement must not survive, or a failed line would seem to have an
    // answer.
    EXPECT_EQ(engine.last_result.re, unset_result_value);
    EXPECT_EQ(engine.last_result.im, 0.0);
}

// A list of its own and a text with its own position map: how the iteration functions and the
// nonlinear solver compile once and run many times.
class CompiledListTest : public EngineTest {
  protected:
    // Returns what tokenize_statement returns, 1 on success. Text and map are members, so what
    // StatementText points to outlives the call.
    int lex(const char* text) {
        text_ = text;
        // The loop includes the index just past the text, so an error at its end has a position
        // too. A text therefore has to be shorter than token_capacity.
        for (std::size_t k = 0; k <= text_.size(); ++k) {
            positions_[k] = static_cast<std::int32_t>(k) + 100;
        }
        return tokenize_statement(StatementText{text_.c_str(), positions_}, list_);
    }

    std::string text_;
    std::int32_t positions_[token_capacity] = {};
    TokenList list_;
    // Compiled into again and again within a test, so each compile must replace what the one
    // before it left.
    CompiledProgram program_;
};

TEST_F(CompiledListTest, RunsAgainAndAgainWithNewVariableValues) {
    // The names must be registered before lex, or u and v would be unknown terms. Their values are
    // needed only when the program runs.
    std::strcpy(iteration_names.names[0], "u");
    std::strcpy(iteration_names.names[1], "v");
    iteration_names.count = 2;
    ASSERT_EQ(lex("(u+1.5)*(v-2)/3-u^2"), 1);
    ASSERT_EQ(compile_expression(list_, TrigMode::degrees, program_), 1);
    // Compiling uses up the list: a single token is left to stand for the whole result.
    EXPECT_EQ(list_.first, list_.last);

    iteration_values[0] = {2.0, 0.0};
    iteration_values[1] = {5.0, 0.0};
    double re1 = 0, im1 = 0, re2 = 0, im2 = 0;
    // Two runs with the same values must agree bit for bit, which shows that a run does not alter
    // the program.
    ASSERT_EQ(run_program(program_, re1, im1), 1);
    ASSERT_EQ(run_program(program_, re2, im2), 1);
    EXPECT_EQ(re1, 3.5 * 3.0 / 3.0 - 4.0);
    EXPECT_EQ(std::memcmp(&re1, &re2, sizeof re1), 0);
    EXPECT_EQ(std::memcmp(&im1, &im2, sizeof im1), 0);

    // Only u changes and nothing is compiled again, so the run must read the values afresh:
    // 2*3/3-0.25 = 1.75.
    iteration_values[0] = {0.5, 0.0};
    ASSERT_EQ(run_program(program_, re1, im1), 1);
    EXPECT_DOUBLE_EQ(re1, 2.0 * 3.0 / 3.0 - 0.25);
}

TEST_F(CompiledListTest, SingleTokenAndErrorsAtOwnPositions) {
    ASSERT_EQ(lex("@x"), 1);
    ASSERT_EQ(compile_expression(list_, TrigMode::degrees, program_), 1);
    // A lone variable needs no instruction at all; the run just returns its current value, here
    // from slot 0 of iteration_values.
    EXPECT_EQ(program_.count, 0);
    iteration_values[0] = {1.25, -2.0};
    double re = 0, im = 0;
    ASSERT_EQ(run_program(program_, re, im), 1);
    EXPECT_EQ(re, 1.25);
    EXPECT_EQ(im, -2.0);

    ASSERT_EQ(lex("1/(@x-@x)"), 1);
    // Compiling succeeds because the divisor is known only at run time. The failure then comes
    // from run_program, at 101 for the slash at index 1.
    ASSERT_EQ(compile_expression(list_, TrigMode::degrees, program_), 1);
    EXPECT_EQ(run_program(program_, re, im), 0);
    EXPECT_EQ(engine.error.code, error_division_by_zero);
    EXPECT_EQ(engine.error.position, 101);

    ASSERT_EQ(lex("2*-@x"), 1);
    // A syntax error, by contrast, is found while compiling, so nothing is run.
    EXPECT_EQ(compile_expression(list_, TrigMode::degrees, program_), 0);
    EXPECT_EQ(engine.error.code, error_operator_lacks_value);
    EXPECT_EQ(engine.error.position, 101);
}

TEST_F(CompiledListTest, FunctionArgumentsMayBeIterationVariables) {
    const char* texts[] = {"atan2(1,@x)", "pow(2,@x)", "atan2(@x*2+0.5,@x+1.5)", "pmt(@x,@x,@x)",
                           "fv(1,@x,2,@x)"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ASSERT_EQ(lex(text), 1);
        EXPECT_EQ(compile_expression(list_, TrigMode::degrees, program_), 1) << engine.error.code;
        // Arguments are computed before the call that uses them, so the last instruction must be
        // the function itself, whose token sits in slot 0.
        EXPECT_EQ(program_.code[program_.count - 1], list_.type[0]);
    }
}

// One call text, the function code to put in its place, and the error that binding its arguments
// must report.
struct BindRow {
    const char* text;
    TokenType code;  // replaces the lexed function code
    int error;
    int position;
};

// The patterns the argument binding checks for itself, on lists the compiler would not pass it.
TEST_F(CompiledListTest, ArgumentPatternsReportAtFirstArgument) {
    // Positions are 100 plus the index in the text. A missing comma or a wrong count is reported
    // at the first argument, as 104 for "pmt(1,2)"; a bad second argument at the token in its
    // place, as 108 for the plus in "atan2(1,+)". The last two codes lie just outside the range of
    // functions and are reported at the name.
    const BindRow rows[] = {
        {"atan2(1)", token_atan2, error_atan2_missing_comma, 106},
        {"atan2(1,+)", token_atan2, error_atan2_missing_y, 108},
        {"pow(1)", token_pow, error_pow_missing_comma, 104},
        {"pow(1,+)", token_pow, error_pow_missing_y, 106},
        {"pmt(1,2)", token_pmt, error_pmt_argument_count, 104},
        {"fv(1,2,3)", token_fv, error_fv_argument_count, 103},
        {"pv(1,2,+)", token_pv, error_pv_argument_count, 103},
        {"sin(1)", token_last_function + 1, error_invalid_function, 102},
        {"sin(1)", token_cos - 1, error_invalid_function, 102},
    };
    for (const BindRow& row : rows) {
        SCOPED_TRACE(row.text);
        ASSERT_EQ(lex(row.text), 1);
        // Overwritten after lexing, because no typed name yields the two codes outside the range.
        list_.type[0] = row.code;
        std::int32_t slot = 0;
        // Called directly, since compile_expression would refuse some of these calls earlier with
        // its own errors.
        EXPECT_EQ(bind_function_arguments(list_, slot, list_.first, list_.last), 0);
        EXPECT_EQ(engine.error.code, row.error);
        EXPECT_EQ(engine.error.position, row.position);
    }
}

// The tokens are the name in slot 0, the parenthesis in 1, the arguments in 2, 4, 6 and 8 with
// commas between them, and the closing parenthesis in 9. After binding, the name and slots 3 to 8
// are unlinked and slot moves from the name to the first argument, leaving 1, 2, 9 linked in both
// directions.
TEST_F(CompiledListTest, BindingKeepsFirstArgumentOnly) {
    ASSERT_EQ(lex("fv(1,2,3,4)"), 1);
    std::int32_t slot = 0;
    ASSERT_EQ(bind_function_arguments(list_, slot, list_.first, list_.last), 1);
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(list_.first, 1);
    EXPECT_EQ(list_.next[1], 2);
    EXPECT_EQ(list_.next[2], 9);
    EXPECT_EQ(list_.prev[9], 2);
}

TEST_F(CompiledListTest, UnlinkingGuardsItsBounds) {
    ASSERT_EQ(lex("1+2"), 1);
    std::int32_t lo = 0;
    std::int32_t hi = 2;
    std::int32_t t = 0;
    // The middle token must lie strictly between lo and hi, since both its neighbours are
    // involved. Here t equals lo, and in the next call it equals hi.
    EXPECT_EQ(Squish2(list_, t, lo, hi), 0);
    EXPECT_EQ(engine.error.code, error_squish2_logic);
    EXPECT_EQ(engine.error.position, 100);
    t = 2;
    EXPECT_EQ(Squish2(list_, t, lo, hi), 0);
    EXPECT_EQ(engine.error.code, error_squish2_logic);
    EXPECT_EQ(engine.error.position, 102);

    // With lo equal to hi the token is the only one in its range, and removing it would leave
    // nothing to hold a result.
    lo = hi = 1;
    EXPECT_EQ(Squish1(list_, 1, lo, hi), 0);
    EXPECT_EQ(engine.error.code, error_squish1_logic);
    EXPECT_EQ(engine.error.position, 101);
    // -1 is the end mark of the links and not a slot, so there is no token whose position could be
    // checked.
    EXPECT_EQ(Squish1(list_, -1, lo, hi), 0);
    EXPECT_EQ(engine.error.code, error_squish1_logic);

    // The range is reversed, starting at 2 and ending at 1, and is reported at its start.
    EXPECT_EQ(Simplify(list_, 2, 1, program_), 0);
    EXPECT_EQ(engine.error.code, error_simplify_range);
    EXPECT_EQ(engine.error.position, 102);

    // The bounds were narrowed to 1 above, so they are set back to the whole list. Removing an end
    // token must then move both the caller's bound and the list's own end inward, until token 1
    // stands alone with -1 on both sides.
    lo = 0;
    hi = 2;
    ASSERT_EQ(Squish1(list_, 0, lo, hi), 1);
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(list_.first, 1);
    ASSERT_EQ(Squish1(list_, 2, lo, hi), 1);
    EXPECT_EQ(hi, 1);
    EXPECT_EQ(list_.last, 1);
    EXPECT_EQ(list_.next[1], -1);
    EXPECT_EQ(list_.prev[1], -1);
}

TEST_F(CompiledListTest, UnknownInstructionFailsWithInvalidFunction) {
    ASSERT_EQ(lex("1+2"), 1);
    ASSERT_EQ(compile_expression(list_, TrigMode::degrees, program_), 1);
    // The instruction code is held both here and as a kind in steps, and plan_real_run prepares
    // the run from the program. All three have to be redone together, or the run could still
    // follow the old addition.
    program_.code[0] = 300;
    program_.steps[0].kind = run_kind(300);
    plan_real_run(program_);
    double re = 0, im = 0;
    EXPECT_EQ(run_program(program_, re, im), 0);
    EXPECT_EQ(engine.error.code, error_invalid_function);
    EXPECT_EQ(engine.error.position, 101);
}

TEST_F(EvaluatorTest, IterationFunctionNeedsItsParenthesis) {
    // The lexer only produces a function name together with its '(': build the list by hand.
    clear_token_list(main_tokens);
    // The name is followed by a plus where its parenthesis should be.
    const TokenType types[] = {token_integ, token_plus, token_value};
    for (int k = 0; k < 3; ++k) {
        main_tokens.type[k] = types[k];
        // Positions differ from slot numbers, so the expected 10 can only have come from the
        // position of token 0.
        main_tokens.position[k] = 10 + k;
        main_tokens.value_re[k] = 1.0;
        main_tokens.value_im[k] = 0.0;
        // The links must agree with first, last and count set below: -1 ends the chain on either
        // side, and each token in between points to its neighbours.
        main_tokens.prev[k] = k - 1;
        main_tokens.next[k] = k == 2 ? -1 : k + 1;
    }
    main_tokens.first = 0;
    main_tokens.last = 2;
    main_tokens.count = 3;
    double re = 0, im = 0;
    // This call takes no list, as it works on main_tokens, which is why the tokens were written
    // there.
    EXPECT_EQ(evaluate_tokens(TrigMode::degrees, re, im), 0);
    EXPECT_EQ(engine.error.code, error_iteration_missing_open);
    EXPECT_EQ(engine.error.position, 10);
}

}  // namespace
}  // namespace numora
