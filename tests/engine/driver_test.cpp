// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "core/process_state.h"
#include "engine/engine_state.h"
#include "engine/evaluate_line.h"
#include "engine/token_list.h"
#include "engine/user_variables.h"
#include "tests/engine/engine_fixture.h"

namespace numora {
namespace {

using testing::LineRow;
using DriverTest = testing::EngineTest;

// Typed lines are split into statements, evaluated in order and checked for their last value,
// their flags and the place and text of an error. Each test sends lines through the fixture's
// evaluate, which presets the error, clears nothing_evaluated and calls evaluate_line, and then
// reads the engine state the line left behind. The fixture resets that state around each test, but
// within a test variables and flags carry over from line to line. Positions count from 0 in the
// line as typed, blanks included.
TEST_F(DriverTest, LinesWithoutStatementsEvaluateNothing) {
    // Values no line here could produce, so they show that an empty or comment-only line leaves
    // the last result alone.
    engine.last_result = {42.0, 1.0};
    for (const char* line : {"", "   \t\r\n\v\f", "! only a comment", "  !1+1"}) {
        SCOPED_TRACE(line);
        EXPECT_TRUE(evaluate(line));
        EXPECT_EQ(nothing_evaluated, 1);
        EXPECT_EQ(engine.last_result.re, 42.0);
        EXPECT_EQ(engine.last_result.im, 1.0);
    }
}

TEST_F(DriverTest, StatementsAndComments) {
    // Blanks are dropped even inside a number, so "1 2" is 12. One semicolon may end a line, but
    // an empty statement before a semicolon is an error at that semicolon: 2 in "2;;3", 3 in "1;
    // ;3". A missing right-hand side is reported where the value should start, which for "x=" is
    // one past the end.
    const LineRow rows[] = {
        {"2+3;", 5, 0, 0, 0},
        {"1;2", 2, 0, 0, 0},
        {"1 2", 12, 0, 0, 0},
        {"2+3 ! comment; 7", 5, 0, 0, 0},
        {"1;2;  ", 2, 0, 0, 0},
        {"\t3 *\n4", 12, 0, 0, 0},
        {";", 0, 0, error_extra_semicolon, 0},
        {"2;;3", 0, 0, error_extra_semicolon, 2},
        {"1; ;3", 0, 0, error_extra_semicolon, 3},
        {"x=", 0, 0, error_extra_semicolon, 2},
        {"x= ;1", 0, 0, error_extra_semicolon, 3},
        {"x = 1/0", 0, 0, error_division_by_zero, 5},
        {"1;  2+abc", 0, 0, error_unrecognized_term, 6},
        {"1;(2", 0, 0, error_missing_right_parenthesis, 2},
        {"1+1;3*-1", 0, 0, error_operator_lacks_value, 5},
    };
    for (const LineRow& row : rows) {
        SCOPED_TRACE(row.line);
        testing::expect_row(evaluate(row.line), row);
        // A line that fails in a statement still counts as having evaluated something.
        EXPECT_EQ(nothing_evaluated, 0);
    }
}

TEST_F(DriverTest, AControlCharacterFailsWhereItStandsANulIncluded) {
    using namespace std::string_view_literals;
    struct Row {
        // A string_view carries its length, so a NUL inside the line does not end it as it would
        // end a C string.
        std::string_view line;
        int code;
        int position;
    };
    // Control characters other than the blank ones are not skipped: if they were, the third row
    // would read as sin(0). Inside a comment they are ignored.
    const Row rows[] = {
        {"2+3\0+4"sv, error_unrecognized_term, 3},
        {"\0"sv, error_unrecognized_term, 0},
        {"s\x01in(0)"sv, error_unrecognized_term, 1},
        {"ab\x7f=1"sv, error_unrecognized_term, 2},
        {"1; 2\x1b"sv, error_unrecognized_term, 4},
        {"2 ! \x01\0"sv, 0, 0},  // in the comment
        {"1\t+\v2\f\r\n"sv, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::PrintToString(std::string(row.line)));
        // The fixture's evaluate takes a C string and would cut the line at a NUL, so its preset
        // step is repeated here before the direct call.
        prepare_evaluation();
        const bool evaluated = evaluate_line(row.line, TrigMode::degrees, nothing_evaluated);
        if (row.code == 0) {
            EXPECT_TRUE(evaluated) << engine.error.code;
            continue;
        }
        EXPECT_FALSE(evaluated);
        EXPECT_EQ(engine.error.code, row.code);
        EXPECT_EQ(engine.error.position, row.position);
    }
}

TEST_F(DriverTest, AssignmentFlagCoversTheWholeLine) {
    // The last statement is no assignment, but the flag stays at 1 because an earlier one on the
    // same line was.
    ASSERT_TRUE(evaluate("a=4; a*3"));
    EXPECT_EQ(engine.last_result.re, 12.0);
    EXPECT_EQ(engine.assignment_made, 1);
    EXPECT_STREQ(user_variables.names[0], "a");
    EXPECT_EQ(user_variables.real_parts[0], 4.0);

    ASSERT_TRUE(evaluate("b=5; 2*3;"));
    EXPECT_EQ(engine.last_result.re, 6.0);
    EXPECT_EQ(engine.assignment_made, 1);

    ASSERT_TRUE(evaluate("2*3"));
    EXPECT_EQ(engine.assignment_made, 0);

    // A line with no statement leaves the flag alone.
    engine.assignment_made = 1;
    ASSERT_TRUE(evaluate(" "));
    EXPECT_EQ(engine.assignment_made, 1);

    // Set by the split even when the right-hand side then fails.
    ASSERT_FALSE(evaluate("c=1/0"));
    EXPECT_EQ(engine.assignment_made, 1);
    // The variable is stored only once its right-hand side has a value, so the failed line leaves
    // c undefined.
    EXPECT_EQ(find_user_variable("c"), variable_not_found);
}

TEST_F(DriverTest, ComplexModeHoldsForTheLine) {
    // The 1i in the first statement turns complex mode on, and 2+3 after it does not turn it off
    // again.
    ASSERT_TRUE(evaluate("b=1i; 2+3"));
    EXPECT_EQ(engine.complex_mode, 1);
    ASSERT_TRUE(evaluate("2+3"));
    EXPECT_EQ(engine.complex_mode, 0);
    // No i is typed here; the mode comes from the imaginary part stored in b by the first line.
    ASSERT_TRUE(evaluate("b*1"));
    EXPECT_EQ(engine.complex_mode, 1);
    EXPECT_EQ(engine.last_result.im, 1.0);
}

TEST_F(DriverTest, LineClearsIterationNames) {
    // A name left over from an iteration function: if the line did not clear the list first, q
    // would be accepted as a variable.
    std::strcpy(iteration_names.names[0], "q");
    iteration_names.count = 1;
    ASSERT_FALSE(evaluate("q+1"));
    EXPECT_EQ(engine.error.code, error_unrecognized_term);
    EXPECT_EQ(iteration_names.count, 0);
}

TEST_F(DriverTest, NonBlankTextAtPosition255FailsWithoutCode) {
    const std::string blanks254(254, ' ');
    // The 7 stands at index 254, the last place where text is still accepted.
    ASSERT_TRUE(evaluate((blanks254 + "7").c_str()));
    EXPECT_EQ(engine.last_result.re, 7.0);

    ASSERT_FALSE(evaluate((blanks254 + " 7").c_str()));
    EXPECT_EQ(engine.error.code, -1);
    EXPECT_STREQ(error_report().message, "Error message not given.  Please notify the author.");

    // The 2 stands at index 255 again, but the statement before it has succeeded and left
    // error_unknown. The limit itself sets no code, so that one is seen here instead of -1.
    ASSERT_FALSE(evaluate(("1;" + std::string(253, ' ') + "2").c_str()));
    EXPECT_EQ(engine.error.code, error_unknown);
    EXPECT_STREQ(error_report().message, "Unknown Error.");

    // Blanks after the limit do not count; the statement before them is evaluated.
    ASSERT_TRUE(evaluate(("8" + std::string(400, ' ')).c_str()));
    EXPECT_EQ(engine.last_result.re, 8.0);
    // A comment beyond the limit is ignored just as blanks are.
    ASSERT_TRUE(evaluate(("8" + std::string(400, ' ') + "!x").c_str()));
}

TEST_F(DriverTest, ErrorMessagesFollowTheCode) {
    ASSERT_FALSE(evaluate("2/0"));
    EXPECT_STREQ(error_report().message, "Division by Zero.");
    // The name has 11 characters. The code is -1, as for text beyond the limit, yet the message
    // differs, so the code alone does not decide the text.
    ASSERT_FALSE(evaluate("abcdefghijk=1"));
    EXPECT_EQ(engine.error.code, -1);
    EXPECT_EQ(engine.error.position, 0);
    EXPECT_STREQ(error_report().message, "User Defined Variables are limited to 10 characters.");
    ASSERT_TRUE(evaluate("1+1"));
    // Success leaves error_unknown behind, so the code means something only after evaluate has
    // returned false.
    EXPECT_EQ(engine.error.code, error_unknown);
}

TEST(ErrorCatalog, TextsAreExact) {
    // Users see these texts, so they are compared character by character, double spaces included.
    const struct {
        int code;
        const char* text;
    } rows[] = {
        {error_invalid_syntax,
         "Invalid Syntax:  Something is wrong but we are not sure what it is."},
        {error_empty_parentheses,
         "A set parentheses was found with nothing inside.  Please remove them."},
        {error_clock_value_count,
         "Clock Values: Program Logic Error for # of values.  Please notify the author."},
        {error_pow_missing_y, "Invalid Argument: POW(X,Y) Function is Missing a Y Value"},
        {error_argument_count,
         "This function does not have the correct number of arguments. Check the documentation "
         "for this function."},
        {error_squish2_logic, "Logic error in function Squish2.  Please notify the author."},
        {error_variable_redefines_e,
         "User Defined Variables can NOT redefine the constant e.  Choose another name."},
        {error_missing_closing_parenthesis, "Function missing a closing )."},
        {error_rootc_too_many_iterations,
         "Solution for a root using the funtion ROOTC was terminated because of excessive "
         "iterations."},
    };
    // This test has no fixture, so it resets the shared state itself, here and again at the end.
    reset_process_state();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        raise_error(row.code, 0);
        EXPECT_STREQ(error_report().message, row.text);
    }
    reset_process_state();
}

}  // namespace
}  // namespace numora
