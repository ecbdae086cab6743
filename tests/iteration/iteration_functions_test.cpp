// SPDX-License-Identifier: MIT
// The four iteration functions typed into lines, as evaluate_line sees them.
#include "engine/iteration_functions.h"
#include "core/process_state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/math_constants.h"
#include "engine/engine_state.h"
#include "engine/evaluate_line.h"
#include "engine/lexer.h"
#include "engine/token_list.h"
#include "platform/recording_platform.h"
#include "tests/support/allocation_counter.h"

namespace numora {
namespace {

// The state is reset after each test as well as before it. TearDown runs before the members are
// destroyed, so the recording platform is still installed during that second reset. Rows within
// one test share the engine state: only prepare_evaluation runs between them.
class IterationFunctionsTest : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }
    void TearDown() override { reset_process_state(); }

    // Evaluates one line in the fixture's current trig_mode, so a test changes the mode by
    // assigning that member first. A true result leaves the value in engine.last_result; a false
    // one leaves the code and position in engine.error. The third argument of evaluate_line is not
    // passed on to the test.
    bool evaluate(const char* line) {
        prepare_evaluation();
        int nothing_evaluated = 0;
        return evaluate_line(line, trig_mode, nothing_evaluated);
    }

    ScopedRecordingPlatform recording;
    TrigMode trig_mode = TrigMode::radians;
};

struct ValueRow {
    const char* line;
    double re;
    double im;
    double tolerance;  // relative, or absolute when the expected part is 0
};

// An expected 9 with tolerance 1e-12 allows 9e-12, while an expected 0 with 1e-100 allows 1e-100.
// Less-or-equal lets a tolerance of 0 demand an exact match. A NaN fails, and so does an expected
// infinity, because infinity minus infinity is NaN; infinite results need a direct comparison
// instead.
void expect_close(double actual, double expected, double tolerance, const char* what) {
    const double scale = expected == 0.0 ? 1.0 : std::fabs(expected);
    EXPECT_LE(std::fabs(actual - expected), tolerance * scale)
        << what << ": " << actual << " instead of " << expected;
}

TEST_F(IterationFunctionsTest, ValuesAgainstKnownResults) {
    const double sqrt2 = std::sqrt(2.0);
    // Root rows depend on the direction of the scan: (@x-1)^2*(@x-3) gives 1 from 0 but 3 from 4,
    // and sin from -10 meets -3*PI, about -9.42, first. The row with a=3 adds 9 from the integral
    // and 3 from the root to make 12. The largest double is about exp(709.78), so the rows at 709
    // and 709.7 sit just below overflow.
    const ValueRow rows[] = {
        {"integ(sin(@x),0,PI)", 2.0, 0.0, 1e-10},
        {"integ(@x^2,0,3)", 9.0, 0.0, 1e-12},
        {"integ(@x^2,3,0)", -9.0, 0.0, 1e-12},
        {"integ(1,0,2)", 2.0, 0.0, 1e-12},
        {"integ(@x,0,1)", 0.5, 0.0, 1e-12},
        {"integ(exp(-@x^2),-10,10)", std::sqrt(PI), 0.0, 1e-10},
        {"integ(1/(1+@x^2),0,1)", PI / 4, 0.0, 1e-10},
        {"integ(sin(@x)*exp(-@x),0,50)",
         0.5 * (1.0 - std::exp(-50.0) * (std::sin(50.0) + std::cos(50.0))), 0.0, 1e-10},
        {"integ(@x*2i,0,3)", 0.0, 9.0, 1e-12},
        {"slope(@x^3,2)", 12.0, 0.0, 1e-10},
        {"slope(exp(@x),1)", std::exp(1.0), 0.0, 1e-10},
        {"slope(sin(@x),0)", 1.0, 0.0, 1e-10},
        {"slope(@x^2,0)", 0.0, 0.0, 0.0},
        {"root(@x^2-2,0,2)", sqrt2, 0.0, 1e-14},
        {"root(@x^2-2,2,0)", sqrt2, 0.0, 1e-14},
        {"root(@x-0.5,0,1)", 0.5, 0.0, 1e-15},
        {"root(cos(@x),0,10)", PI / 2, 0.0, 1e-12},
        {"root(cos(@x)-@x,0,10)", 0.7390851332151607, 0.0, 1e-12},
        {"root(@x,0,1)", 0.0, 0.0, 0.0},
        {"root(@x^2,-1,1)", 0.0, 0.0, 1e-100},
        {"rootc(@x^2+1,1+1i)", 0.0, 1.0, 1e-15},
        {"rootc(@x^2-2,1)", sqrt2, 0.0, 1e-15},
        {"rootc(@x^2+1,1i)", 0.0, 1.0, 0.0},
        {"rootc(@x^3+1,1+1i)", 0.5, std::sqrt(3.0) / 2, 1e-15},
        {"2*integ(@x,0,1)+slope(@x^2,1)", 3.0, 0.0, 1e-10},
        {"root(@x^2-2,0,2)*rootc(@x^2-2,1)", 2.0, 0.0, 1e-14},
        {"a=3; integ(@x^2,0,a)+root(@x-a,0,10)", 12.0, 0.0, 1e-12},
        {"INTEG(@X^2,0,3)", 9.0, 0.0, 1e-12},
        {"integ(cos(@x),0,100)", std::sin(100.0), 0.0, 1e-10},
        {"integ(@x^10,0,2)", 2048.0 / 11.0, 0.0, 1e-10},
        {"integ(exp(-@x),0,100)", 1.0 - std::exp(-100.0), 0.0, 1e-10},
        {"integ(1/(1+@x^2),0,1e8)", std::atan(1e8), 0.0, 1e-10},
        {"integ(1,1e10,1e10+1)", 1.0, 0.0, 1e-12},
        {"root(@x^5-@x-1,0,2)", 1.1673039782614187, 0.0, 1e-12},
        {"root(tan(@x)-@x,4,4.6)", 4.4934094579090642, 0.0, 1e-12},
        {"root(exp(@x)-1e10,0,100)", std::log(1e10), 0.0, 1e-12},
        {"root(sin(@x),-10,-1)", -3.0 * PI, 0.0, 1e-12},
        {"root((@x-1)^2*(@x-3),0,4)", 1.0, 0.0, 1e-12},
        {"root((@x-1)^2*(@x-3),4,0)", 3.0, 0.0, 1e-12},
        {"rootc(exp(@x)+1,1+3i)", 0.0, PI, 1e-15},
        {"rootc(@x^3-1,-1+1i)", -0.5, std::sqrt(3.0) / 2, 1e-15},
        // A sign change through a pole is passed by: the root after it is the first.
        {"root(tan(@x),0.1,100)", PI, 0.0, 1e-12},
        {"root(tan(@x),-3,2)", 0.0, 0.0, 1e-100},
        // Values near the top of the doubles: the integrand is scaled where its sums overflow,
        // and one infinite value at a point (here f(0) in the pre-pass) is no overflow.
        {"integ(exp(@x),0,709)", std::exp(709.0), 0.0, 1e-12},
        {"integ(exp(@x),0,702)", std::exp(702.0), 0.0, 1e-12},
        {"integ(pow(abs(@x),-0.5),-1,1)", 4.0, 0.0, 1e-10},
        {"slope(exp(@x),709.7)", std::exp(709.7), 0.0, 1e-10},
    };
    for (const ValueRow& row : rows) {
        SCOPED_TRACE(row.line);
        // ASSERT leaves the test at the first line that fails to evaluate, so later rows are not
        // tried; a wrong value only marks the test as failed and the loop goes on. The trace names
        // the line in both cases.
        ASSERT_TRUE(evaluate(row.line))
            << "error " << engine.error.code << " at " << engine.error.position;
        expect_close(engine.last_result.re, row.re, row.tolerance, "real part");
        expect_close(engine.last_result.im, row.im, row.tolerance, "imaginary part");
    }
}

struct ErrorRow {
    const char* line;
    int code;
    int position;
};

// The call position is the last letter of the name; the integrand position is that of the
// first argument's first operation, or the call position when it has none.
TEST_F(IterationFunctionsTest, ErrorsAtTheirPositions) {
    // Positions count characters from 0, so the g of integ is 4 and the ^ in "integ(@x^2" is 8. A
    // missing argument is reported at a comma beside the gap: 8, 6 and 10 in the three rows. Four
    // arguments to integ are a wrong count, but six are too many for any of these functions to
    // collect. Errors raised by an operation inside an argument keep that operation's own
    // position, such as 7 for the division in "integ(1/@x,-1,1)".
    const ErrorRow rows[] = {
        {"integ(@x,1,1)", error_integ_equal_limits, 4},
        {"integ(@x^2,1,1)", error_integ_equal_limits, 8},
        {"integ(@x,0,1,8)", error_integ_argument_count, 4},
        {"integ(@x,0)", error_integ_argument_count, 4},
        {"integ(@x,0,1i)", error_integ_complex_limits, 4},
        {"integ(@x,1i,1)", error_integ_complex_limits, 4},
        {"integ(@x,0,@x)", error_iteration_variable_in_argument, 4},
        {"integ(@x, ,1)", error_missing_argument, 8},
        {"integ(,0,1)", error_missing_argument, 6},
        {"integ(@x,0,)", error_missing_argument, 10},
        {"integ(@x,1,2,3,4,5)", error_iteration_too_many_arguments, 4},
        {"integ(1/@x,-1,1)", error_division_by_zero, 7},
        {"integ(@x,0,1+)", error_sum_lacks_operand, 12},
        {"slope(@x^2,2i)", error_slope_complex_point, 4},
        {"slope(3,2)", error_iteration_variable_required, 4},
        {"slope(@x,2,3)", error_slope_argument_count, 4},
        {"slope(@x)", error_slope_argument_count, 4},
        {"slope(1/(@x-2),2)", error_division_by_zero, 7},
        {"root(@x,1,1)", error_root_equal_limits, 3},
        {"root(@x+1,1,1)", error_root_equal_limits, 7},
        {"root(@x,0)", error_root_argument_count, 3},
        {"root(@x,0,1i)", error_root_complex_value, 3},
        {"root(1,0,1)", error_iteration_variable_required, 3},
        {"root(@x^2+1,-1,1)", error_root_not_found, 7},
        {"root(@x*1i+1,0,1)", error_root_complex_value, 7},
        {"root(ln(@x),-1,1)", error_log_domain, 6},
        {"root((@x-2)^0.5,0,1)", error_root_invalid_value, 8},
        {"root(exp(@x),700,800)", error_root_infinite_value, 7},
        {"integ((@x-2)^0.5,0,1)", error_integ_no_convergence, 9},
        {"slope((@x-2)^0.5,1)", error_slope_no_convergence, 9},
        {"slope(1/@x,0)", error_slope_no_convergence, 7},
        {"root(1/@x,-1,1)", error_root_not_found, 6},
        {"root(tan(@x),1,2)", error_root_not_found, 7},
        {"integ(@x,-1e308,1e308)", error_integ_no_convergence, 4},
        {"rootc(@x^2+1,1)", error_rootc_too_many_iterations, 8},
        {"rootc(0*@x+5,1)", error_rootc_too_many_iterations, 7},
        {"rootc(@x)", error_rootc_argument_count, 4},
        {"rootc(@x,1,2)", error_rootc_argument_count, 4},
        {"rootc(2,1)", error_iteration_variable_required, 4},
        {"1+rootc(@x^2+1,@x)", error_iteration_variable_in_argument, 6},
    };
    for (const ErrorRow& row : rows) {
        SCOPED_TRACE(row.line);
        ASSERT_FALSE(evaluate(row.line));
        EXPECT_EQ(engine.error.code, row.code);
        EXPECT_EQ(engine.error.position, row.position);
        // Holds for each failure, whether it comes before a window is opened or in the middle of a
        // scan.
        EXPECT_FALSE(recording->progress_open);
    }
}

// rootc answers only where f is 0 or small against the values it met: a value of f that
// settles away from 0, or shrinks only because the iteration runs off towards infinity, is
// no root. Roots the doubles blur (multiple roots, a root at 0, subnormal values of f) still
// are.
TEST_F(IterationFunctionsTest, RootcAnswersOnlyWhereFIsSmall) {
    // The position is that of the operation evaluated first, not of the leftmost one: in
    // "rootc(1/(@x^2+1),1)" it is the ^ at 11 and not the / at 7, and in "rootc(exp(-exp(@x)),0)"
    // it is the inner exp, which ends at 13.
    const ErrorRow no_roots[] = {
        {"rootc(abs(@x)+1,1)", error_root_not_found, 8},
        {"rootc(1/@x,1)", error_root_not_found, 7},
        {"rootc(1/(@x^2+1),1)", error_root_not_found, 11},
        {"rootc(exp(-@x),1)", error_root_not_found, 10},
        {"rootc(exp(-exp(@x)),0)", error_root_not_found, 13},
        {"rootc(atan(@x)-2,1)", error_root_not_found, 9},
        {"rootc(tan(@x)-0.737,1.77+1.77i)", error_root_not_found, 8},
    };
    for (const ErrorRow& row : no_roots) {
        SCOPED_TRACE(row.line);
        ASSERT_FALSE(evaluate(row.line));
        EXPECT_EQ(engine.error.code, row.code);
        EXPECT_EQ(engine.error.position, row.position);
    }
    // The expanded powers get wide tolerances because their terms cancel near the root. A rounding
    // error of about 1e-16 in (x-1)^4 moves the root by its fourth root, about 1e-4, and the fifth
    // power is blurred more. The factored cube has no such cancellation and keeps 1e-14. In the
    // last row f falls among the subnormal doubles close to the root, since 1e-300 * 1e-13 is
    // 1e-313.
    const ValueRow roots[] = {
        {"rootc(@x^2,1)", 0.0, 0.0, 1e-99},
        {"rootc(@x^5,1)", 0.0, 0.0, 1e-39},
        {"rootc((@x-1)^3,2)", 1.0, 0.0, 1e-14},
        {"rootc(@x^4-4*@x^3+6*@x^2-4*@x+1,2)", 1.0, 0.0, 1e-3},
        {"rootc(@x^5-10*@x^4+40*@x^3-80*@x^2+80*@x-32,1.3)", 2.0, 0.0, 1e-2},
        {"rootc(sin(@x),3)", PI, 0.0, 1e-15},
        {"rootc(@x*1e-300-1e-300,2)", 1.0, 0.0, 1e-13},
    };
    for (const ValueRow& row : roots) {
        SCOPED_TRACE(row.line);
        ASSERT_TRUE(evaluate(row.line)) << "code " << engine.error.code;
        expect_close(engine.last_result.re, row.re, row.tolerance, "real part");
        expect_close(engine.last_result.im, row.im, row.tolerance, "imaginary part");
    }
}

TEST_F(IterationFunctionsTest, AnIntegralBeyondTheDoublesIsInfiniteWithItsSign) {
    // The true values lie beyond the largest double, about 1.8e308: the first is 5e615 and the
    // last 1e310. Swapped limits or a negated integrand must turn the sign. An integral whose two
    // halves overflow with opposite signs is a different matter: "integ(@x,-1e308,1e308)" fails
    // with no convergence.
    const ValueRow rows[] = {
        {"integ(@x,0,1e308)", HUGE_VAL, 0.0, 0.0},
        {"integ(@x,1e308,0)", -HUGE_VAL, 0.0, 0.0},
        {"integ(exp(@x),0,1000)", HUGE_VAL, 0.0, 0.0},
        {"integ(-exp(@x),0,1000)", -HUGE_VAL, 0.0, 0.0},
        {"integ(1e300,0,1e10)", HUGE_VAL, 0.0, 0.0},
    };
    for (const ValueRow& row : rows) {
        SCOPED_TRACE(row.line);
        ASSERT_TRUE(evaluate(row.line)) << "error " << engine.error.code;
        // Exact comparison is needed here, because expect_close would subtract infinity from
        // infinity and fail on the NaN.
        EXPECT_EQ(engine.last_result.re, row.re);
        EXPECT_EQ(engine.last_result.im, row.im);
        EXPECT_FALSE(recording->progress_open);
    }
}

TEST_F(IterationFunctionsTest, DegreesModeStopsIntegAndSlopeButNotTheRoots) {
    trig_mode = TrigMode::degrees;
    // The last row has both equal limits and the wrong mode, and the limits are reported, so the
    // order of the two checks is visible from a typed line too.
    const ErrorRow rows[] = {
        {"slope(sin(@x),0)", error_slope_needs_radians, 8},
        {"integ(sin(@x),0,1)", error_integ_needs_radians, 8},
        {"integ(@x,1,1)", error_integ_equal_limits, 4},
    };
    for (const ErrorRow& row : rows) {
        SCOPED_TRACE(row.line);
        ASSERT_FALSE(evaluate(row.line));
        EXPECT_EQ(engine.error.code, row.code);
        EXPECT_EQ(engine.error.position, row.position);
    }
    // The statement uses no trigonometric function, so this shows only that root does not refuse
    // to run in degrees mode.
    ASSERT_TRUE(evaluate("root(@x^2-2,0,2)"));
    EXPECT_NEAR(engine.last_result.re, std::sqrt(2.0), 1e-14);
}

TEST_F(IterationFunctionsTest, CancelFailsTheStatementAndClosesTheWindow) {
    // The first query for cancel answers yes, so the integral stops early. The failure must end
    // the whole statement, including the pending 1+ in front. Position 10 is the n of sin, the
    // integrand's first operation.
    recording->cancel_at_query = 1;
    ASSERT_FALSE(evaluate("1+integ(sin(@x)*exp(-@x),0,50)"));
    EXPECT_EQ(engine.error.code, error_integ_cancelled);
    EXPECT_EQ(engine.error.position, 10);
    EXPECT_EQ(recording->progress_caption, 104);
    EXPECT_FALSE(recording->progress_open);

    // The counter keeps running across statements, and cancel is reported only at the query whose
    // number matches. Without this reset the second statement would start past query 1 and the
    // scan would run to its end, giving error_root_not_found instead.
    recording->cancel_queries = 0;
    ASSERT_FALSE(evaluate("root(@x^2+1,0,100)"));
    EXPECT_EQ(engine.error.code, error_root_cancelled);
    EXPECT_EQ(engine.error.position, 7);
    EXPECT_EQ(recording->progress_caption, root_progress_caption);
    EXPECT_FALSE(recording->progress_open);
    // The counts cover both statements, one window each.
    EXPECT_EQ(recording->progress_opens, 2);
    EXPECT_EQ(recording->progress_closes, 2);
}

TEST_F(IterationFunctionsTest, NothingIsAllocatedWhileTheyRun) {
    // The equal-limits line is there for the failure path, which must not allocate either. That is
    // why the result of evaluate is ignored below.
    const char* const lines[] = {
        "integ(sin(@x)*exp(-@x),0,50)", "slope(exp(@x),1)", "root(cos(@x)-@x,0,10)",
        "rootc(@x^3+1,1+1i)",           "integ(@x,1,1)",    "2*integ(@x,0,1)+slope(@x^2,1)",
    };
    for (const char* line : lines) {
        static_cast<void>(evaluate(line));  // anything lazily set up is set up now
        // The count is taken after the first run, so the comparison covers only the second one,
        // and one-time setup does not count against it.
        const std::size_t before = testing::allocation_count();
        static_cast<void>(evaluate(line));
        EXPECT_EQ(testing::allocation_count(), before) << line;
    }
}

// Runs evaluate_iteration_function on a freshly lexed line whose first token is the call.
class DispatchTest : public IterationFunctionsTest {
  protected:
    // Maps each character to its own index, so positions in the tokens are plain columns of text.
    // The map has 256 entries, which bounds the length of the lines used here. The tokens go into
    // main_tokens, where the tests then read or alter them directly.
    void lex(const char* text) {
        std::int32_t positions[256];
        for (int k = 0; k < 256; ++k) {
            positions[k] = k;
        }
        ASSERT_EQ(tokenize_statement({text, positions}, main_tokens), 1);
    }
};

TEST_F(DispatchTest, AnUnknownIterationFunctionFails) {
    lex("integ(@x,0,1)");
    // Slot 0 holds the function name. Overwriting its type leaves the rest of the call well
    // formed, so the failure can come only from choosing the function. The position stays that of
    // the name's last letter, 4.
    main_tokens.type[0] = 425;
    EXPECT_EQ(evaluate_iteration_function(0, main_tokens.last, trig_mode), 0);
    EXPECT_EQ(engine.error.code, error_unknown_iteration_function);
    EXPECT_EQ(engine.error.position, 4);
}

TEST_F(DispatchTest, TheResultReplacesTheNameToken) {
    lex("integ(@x,0,2)");
    ASSERT_EQ(evaluate_iteration_function(0, main_tokens.last, trig_mode), 1);
    // The value is written into slot 0 in place of the name: the integral of x over 0..2 is 2. The
    // argument tokens are still in their slots afterwards, so a caller has to unlink them before
    // it goes on with the list.
    EXPECT_EQ(main_tokens.type[0], token_value);
    EXPECT_NEAR(main_tokens.value_re[0], 2.0, 1e-12);
    EXPECT_EQ(main_tokens.value_im[0], 0.0);
    EXPECT_EQ(main_tokens.type[1], token_open);  // the evaluator unlinks the rest
}

TEST_F(DispatchTest, CopyingKeepsTypesValuesAndPositionsInNewSlots) {
    lex("1+integ(@x*2.5,0,1)");
    TokenList copy;
    // @x * 2.5 are main slots 4..6
    ASSERT_EQ(copy_token_range(4, 6, copy), 1);
    EXPECT_EQ(copy.first, 0);
    EXPECT_EQ(copy.last, 2);
    // Three tokens give a count of 2, the same number as the last slot, so it must not be read as
    // the number of tokens.
    EXPECT_EQ(copy.count, 2);
    EXPECT_EQ(copy.type[0], token_iteration_variable);
    EXPECT_EQ(copy.type[1], token_multiply);
    EXPECT_EQ(copy.value_re[2], 2.5);
    EXPECT_EQ(copy.position[2], 11);  // a number reports its first character
    EXPECT_EQ(copy.next[0], 1);
    EXPECT_EQ(copy.next[2], -1);
    EXPECT_EQ(copy.prev[0], -1);
    EXPECT_EQ(copy.prev[2], 1);
    bool contains = false;
    // The return value tells whether the walk succeeded; the finding goes into the last argument.
    EXPECT_TRUE(contains_iteration_variable(4, 6, contains));
    EXPECT_TRUE(contains);
    // The flag is still true from the call before, so this also shows that a range without the
    // variable sets it to false rather than leaving it alone.
    EXPECT_TRUE(contains_iteration_variable(5, 6, contains));
    EXPECT_FALSE(contains);
}

TEST_F(DispatchTest, WalksOverBrokenLinksStopWith2019) {
    lex("integ(@x+1,0,1)");
    const std::int32_t close = main_tokens.last;
    // The slots are 2 for @x, 3 for +, 4 for 1 and 5 for the comma. A walk from 2 towards 5 now
    // goes 2, 3, 4, 3, 4 and so on.
    main_tokens.next[4] = 3;  // '1' links back to '+': the walk never reaches the comma
    TokenList copy;
    // Succeeds because the walk stops on reaching slot 4, before its broken link would be
    // followed. Asking for slot 5 has to follow that link and runs into the loop.
    EXPECT_EQ(copy_token_range(2, 4, copy), 1);
    EXPECT_EQ(copy_token_range(2, 5, copy), 0);
    EXPECT_EQ(engine.error.code, error_loop);
    bool contains = false;
    // The variable sits in slot 2, so the search ends there and does not reach the loop. Starting
    // at slot 3 there is nothing to find, and the walk circles until it is stopped as an error.
    EXPECT_TRUE(contains_iteration_variable(2, 5, contains));
    EXPECT_TRUE(contains);
    EXPECT_FALSE(contains_iteration_variable(3, 5, contains));
    EXPECT_EQ(engine.error.code, error_loop);
    // The broken link surfaces through the whole call as well, reported at the name's last letter
    // rather than at the damaged token.
    EXPECT_EQ(evaluate_iteration_function(0, close, trig_mode), 0);
    EXPECT_EQ(engine.error.code, error_loop);
    EXPECT_EQ(engine.error.position, 4);
}

}  // namespace
}  // namespace numora
