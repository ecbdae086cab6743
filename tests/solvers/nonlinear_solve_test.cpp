// SPDX-License-Identifier: MIT
#include "solvers/nonlinear_solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/process_state.h"
#include "engine/answer_format.h"
#include "engine/engine_state.h"
#include "engine/user_variables.h"
#include "platform/recording_platform.h"
#include "solvers/input_error_status.h"
#include "solvers/nonlinear_system_texts.h"
#include "tests/support/allocation_counter.h"

namespace numora {
namespace {

// The 3 x 6 input fields of the nonlinear window, in plain arrays so that a Solve through them
// allocates nothing.
class FakeFields final : public NonlinearSystemFields {
  public:
    // The 400 characters leave room for the 256-character texts that the tests type to be refused,
    // so the length check under test decides and not this array.
    char equation[6][400] = {};
    char name[6][400] = {};
    char guess[6][400] = {};

    // Replaces all three texts of one row. The copies have no bound of their own: row must be 0 to
    // 5 and each text shorter than 400 characters, and none of the pointers may be null.
    void set_row(int row, const char* eq, const char* unknown, const char* start) {
        std::strcpy(equation[row], eq);
        std::strcpy(name[row], unknown);
        std::strcpy(guess[row], start);
    }
    // Copies as much as fits, ends it with a null, and returns the full length of the text rather
    // than the copied length. The caller can thus tell a cut text from a whole one: 256 characters
    // read with a capacity of 256 copy 255 and return 256. The capacity must be at least 1, since
    // capacity - 1 would wrap round at 0.
    std::size_t read_field(NonlinearField kind, int row, char* out, std::size_t capacity) override {
        const char* text = kind == NonlinearField::equation       ? equation[row]
                           : kind == NonlinearField::unknown_name ? name[row]
                                                                  : guess[row];
        const std::size_t length = std::strlen(text);
        // A length equal to the capacity is cut as well, because the last byte belongs to the
        // null.
        const std::size_t copied = length < capacity ? length : capacity - 1;
        std::memcpy(out, text, copied);
        out[copied] = '\0';
        return length;
    }
    // An arbitrary id, which the progress test expects to find again as the owner of the progress
    // window.
    WindowId owner() const override { return 77; }
};

class NonlinearSolve : public ::testing::Test {
  protected:
    // The solve leaves its results in process-wide state, such as user_variables,
    // nonlinear_system_texts and input_error_status. The table tests therefore call this again by
    // hand before each case.
    void SetUp() override { reset_process_state(); }
    // Substituting x = y into the circle gives 2x^2 = 4, so the roots are (sqrt 2, sqrt 2) and its
    // negative, and the guesses (1, 1) lie nearer the positive one. The Jacobian there has rows
    // (2, 2) and (1, -1) with determinant -4, so the first step is well defined.
    void circle_and_line() {
        fields.set_row(0, "x^2 + y^2 - 4", "x", "1");
        fields.set_row(1, "x - y", "y", "1");
    }

    // One recorder serves a whole test. The table loops do not replace it between cases, so they
    // compare its counts with each other and not with fixed numbers.
    ScopedRecordingPlatform recording;
    FakeFields fields;
    TrigMode trig_mode = TrigMode::radians;
    AnswerFormat format;
};

TEST_F(NonlinearSolve, CircleAndLineMeetAtRootTwo) {
    circle_and_line();
    const NonlinearReport report = solve_nonlinear_system(fields, 2, trig_mode, format);
    ASSERT_EQ(report.status, NonlinearStatus::none) << report.message;
    EXPECT_EQ(input_error_status, 0);
    EXPECT_FALSE(report.complex);
    EXPECT_NEAR(report.solution[0].re, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(report.solution[1].re, std::sqrt(2.0), 1e-12);
    // The damped step stalls within an ulp of the root, on the side it came from.
    char text[formatted_number_capacity];
    // The expected text is formatted from the value the solve returned and not from sqrt(2), so a
    // difference in the last place cannot fail the comparison.
    format_number(report.solution[0].re, format, true, text);
    EXPECT_STREQ(report.results[0], text);
    // Thirteen characters are the leading 1, the point and eleven decimals; the digits after them
    // may vary with the last rounding.
    EXPECT_EQ(std::string(report.results[1]).substr(0, 13), "1.41421356237");
    EXPECT_STREQ(report.message, "");
    EXPECT_FALSE(report.debug_enabled);

    EXPECT_EQ(recording->progress_caption, 105);
    EXPECT_EQ(recording->progress_owner, 77u);
    // One window for the whole solve, closed again on success; a second open or a missing close
    // would show here.
    EXPECT_EQ(recording->progress_opens, 1);
    EXPECT_EQ(recording->progress_closes, 1);
    // Only a lower bound, so the exact number of steps may change without breaking the test, while
    // a solve that hardly ever asks for a cancel fails it.
    EXPECT_GE(recording->cancel_queries, 80);
    EXPECT_TRUE(recording->messages.empty());

    // The solution is known to the main window at once, y (row 1) stored first and x last.
    EXPECT_STREQ(user_variables.names[0], "x");
    // A newly stored name takes slot 0 and moves the others down: y goes to slot 0, then x takes
    // its place and y ends in slot 1.
    EXPECT_STREQ(user_variables.names[1], "y");
    EXPECT_NEAR(user_variables.real_parts[0], std::sqrt(2.0), 1e-12);
    EXPECT_EQ(user_variables.imaginary_parts[0], 0.0);
    // The texts are kept as typed, blanks included, and not in a form prepared for evaluation.
    EXPECT_STREQ(nonlinear_system_texts.rows[0].equation, "x^2 + y^2 - 4");
    EXPECT_STREQ(nonlinear_system_texts.rows[1].unknown_name, "y");
}

TEST_F(NonlinearSolve, NothingIsAllocatedButTheSolverMatrices) {
    circle_and_line();
    // Counted after the fields are filled, so a difference can come only from the solve and the
    // report it returns.
    const std::size_t before = numora::testing::allocation_count();
    const NonlinearReport report = solve_nonlinear_system(fields, 2, trig_mode, format);
    EXPECT_EQ(numora::testing::allocation_count(), before);
    EXPECT_EQ(report.status, NonlinearStatus::none);
}

TEST_F(NonlinearSolve, EveryStatusWithItsMessage) {
    // Each case changes one field of a system that is known to solve. A null equation, unknown or
    // guess keeps the text of that system, while "" is a real entry that empties the field.
    struct Case {
        const char* name;
        int row;  // the row to change, from the circle-and-line system
        const char* equation;
        const char* unknown;
        const char* guess;
        TrigMode trig;
        NonlinearStatus status;
        NonlinearField field;
        // Counted from 0, while the message counts from 1: report_row 1 goes with "row 2". Cases
        // with NonlinearField::all still carry a row, even where their message names none.
        int report_row;
        const char* message;
    };
    // 256 digits form a valid number, so nothing but the length can cause the refusal. The cases
    // keep pointers into this string, so it must outlive them.
    const std::string long_text(256, '1');
    // Some pairs look alike but differ. A guess holding only a comment counts as blank, whereas an
    // equation holding only a comment is an illegal operation. "X" repeats "x" because case is
    // ignored in names. 1/(x - 1) fails at once, since the guess x = 1 makes the divisor 0, but
    // log(x) + 10 is 10 at that guess and fails only once the iteration has moved x.
    const Case cases[] = {
        {"guess fails", 0, nullptr, nullptr, "2*(", TrigMode::radians,
         NonlinearStatus::syntax_error, NonlinearField::guess, 0,
         "Syntax Error in expression.  Check the Guess Value on row 1."},
        {"equation too long", 1, long_text.c_str(), nullptr, nullptr, TrigMode::radians,
         NonlinearStatus::too_many_characters, NonlinearField::equation, 1,
         "Too Many Characters Input.  Check the Equation on row 2."},
        {"guess too long", 0, nullptr, nullptr, long_text.c_str(), TrigMode::radians,
         NonlinearStatus::too_many_characters, NonlinearField::guess, 0,
         "Too Many Characters Input.  Check the Guess Value on row 1."},
        {"name too long", 1, nullptr, "abcdefghijk", nullptr, TrigMode::radians,
         NonlinearStatus::too_many_characters, NonlinearField::unknown_name, 1,
         "Too Many Characters Input.  Check the Unknown Variable Name on row 2."},
        {"blank guess", 1, nullptr, nullptr, "  ", TrigMode::radians, NonlinearStatus::blank_field,
         NonlinearField::guess, 1, "Field is blank.  Check the Guess Value on row 2."},
        {"comment-only guess", 1, nullptr, nullptr, "! none", TrigMode::radians,
         NonlinearStatus::blank_field, NonlinearField::guess, 1,
         "Field is blank.  Check the Guess Value on row 2."},
        {"blank equation", 0, "", nullptr, nullptr, TrigMode::radians, NonlinearStatus::blank_field,
         NonlinearField::equation, 0, "Field is blank.  Check the Equation on row 1."},
        {"blank name", 0, nullptr, " ", nullptr, TrigMode::radians, NonlinearStatus::blank_field,
         NonlinearField::unknown_name, 0,
         "Field is blank.  Check the Unknown Variable Name on row 1."},
        {"complex guess in degrees", 0, nullptr, nullptr, "1i", TrigMode::degrees,
         NonlinearStatus::complex_in_degrees, NonlinearField::guess, 0,
         "Trig. Mode MUST be set to Radians when Complex expressions are present.  Check the "
         "Guess Value on row 1."},
        {"complex equation in degrees", 1, "x - y + 1i", nullptr, nullptr, TrigMode::degrees,
         NonlinearStatus::complex_in_degrees, NonlinearField::equation, 1,
         "Trig. Mode MUST be set to Radians when Complex expressions are present.  Check the "
         "Equation on row 2."},
        {"duplicate name", 1, nullptr, "X", nullptr, TrigMode::radians,
         NonlinearStatus::invalid_name, NonlinearField::unknown_name, 1,
         "Duplicate Variable Name.  Check the Unknown Variable Name on row 2."},
        {"constant as name", 0, nullptr, "pi", nullptr, TrigMode::radians,
         NonlinearStatus::invalid_name, NonlinearField::unknown_name, 0,
         "User Defined Variables can NOT redefine the constant PI. Choose another name.  Check "
         "the Unknown Variable Name on row 1."},
        {"semicolon in equation", 0, "x^2; y", nullptr, nullptr, TrigMode::radians,
         NonlinearStatus::semicolon, NonlinearField::equation, 0,
         "A ';' character not allowed here. Check the Equation on row 1."},
        {"equals in guess", 1, nullptr, nullptr, "a=1", TrigMode::radians,
         NonlinearStatus::equals_sign, NonlinearField::guess, 1,
         "A '=' character not allowed here. Check the Guess Value on row 2."},
        {"equation does not tokenize", 1, "x - $y", nullptr, nullptr, TrigMode::radians,
         NonlinearStatus::equation_error, NonlinearField::equation, 1,
         "Syntax Error. Check the Equation on row 2."},
        {"equation does not compile", 0, "x^2 + (y", nullptr, nullptr, TrigMode::radians,
         NonlinearStatus::equation_error, NonlinearField::equation, 0,
         "Syntax Error. Check the Equation on row 1."},
        {"division by zero at the guesses", 1, "1/(x - 1)", nullptr, nullptr, TrigMode::radians,
         NonlinearStatus::equation_error, NonlinearField::equation, 1,
         "Syntax Error. Check the Equation on row 2."},
        {"singular Jacobian", 1, "2*x - 2*y", nullptr, nullptr, TrigMode::radians,
         NonlinearStatus::singular_jacobian, NonlinearField::all, 1,
         "A solution to the system of equations is not possible.  Check all the equations and "
         "guess values "},
        {"no real solution", 0, "x^2 + 1", nullptr, nullptr, TrigMode::radians,
         NonlinearStatus::no_convergence, NonlinearField::all, 1,
         "Unable to converge to a solution.  Check all the equations and guess values "},
        {"comment only", 1, "! only a note", nullptr, nullptr, TrigMode::radians,
         NonlinearStatus::illegal_operation, NonlinearField::equation, 1,
         "Illegal operation occured.  Check the Equation on row 2."},
        {"fails during the iteration", 0, "log(x) + 10", nullptr, nullptr, TrigMode::radians,
         NonlinearStatus::illegal_operation, NonlinearField::all, 0,
         "Illegal operation occured.  Check all the equations and guess values on row 1."},
    };
    for (const Case& c : cases) {
        // Without this reset, variables, stored texts and the error status left by one case would
        // reach the next.
        SetUp();
        fields = FakeFields();
        circle_and_line();
        // The test is for null and not for an empty text, because the blank equation case has to
        // write "" over the valid equation.
        if (c.equation != nullptr) {
            std::strcpy(fields.equation[c.row], c.equation);
        }
        if (c.unknown != nullptr) {
            std::strcpy(fields.name[c.row], c.unknown);
        }
        if (c.guess != nullptr) {
            std::strcpy(fields.guess[c.row], c.guess);
        }
        // This case needs both equations changed, and a Case holds only one. With y - 1 the second
        // equation already holds at the guess y = 1, so only x^2 + 1, which is at least 1 for
        // every real x, prevents convergence. The match is by name, so renaming the case in the
        // table drops this change.
        if (std::string(c.name) == "no real solution") {
            std::strcpy(fields.equation[1], "y - 1");
        }
        // With x - y and 2*x - 2*y the Jacobian rows are (1, -1) and (2, -2), whose determinant is
        // -2 + 2 = 0 everywhere. The guesses (1, 1) satisfy both equations, yet the singular
        // matrix is still what must be reported.
        if (std::string(c.name) == "singular Jacobian") {
            std::strcpy(fields.equation[0], "x - y");
        }
        // The reset in SetUp does not touch this member, so each case sets it, and degrees cannot
        // carry over into a later case.
        trig_mode = c.trig;
        const NonlinearReport report = solve_nonlinear_system(fields, 2, trig_mode, format);
        EXPECT_EQ(report.status, c.status) << c.name;
        // The process-wide status holds the same number as the report's enumerator, so the
        // enumerator values are part of the contract.
        EXPECT_EQ(input_error_status, static_cast<std::int32_t>(c.status)) << c.name;
        EXPECT_EQ(report.field, c.field) << c.name;
        EXPECT_EQ(report.row, c.report_row) << c.name;
        EXPECT_STREQ(report.message, c.message) << c.name;
        EXPECT_STREQ(report.results[0], "") << c.name;
        // The solve hands its message back in the report and leaves showing it to the caller.
        EXPECT_TRUE(recording->messages.empty()) << c.name;
        // A case refused before the progress window opens adds nothing to either count, so
        // equality covers both early and late failures.
        EXPECT_EQ(recording->progress_opens, recording->progress_closes) << c.name;
    }
}

// A field is stored once its length and blanks have passed, and a guess only once its ';' and
// '=' have passed too; a rejected field keeps the text stored before.
TEST_F(NonlinearSolve, RejectedFieldKeepsItsStoredText) {
    // The flag stored says whether the typed text must have replaced the old one, although the
    // solve fails in every case.
    struct Case {
        const char* name;
        NonlinearField field;
        const char* typed;
        NonlinearStatus status;
        bool stored;
    };
    const std::string long_text(256, '1');
    const Case cases[] = {
        {"blank equation", NonlinearField::equation, " ", NonlinearStatus::blank_field, false},
        {"equation too long", NonlinearField::equation, long_text.c_str(),
         NonlinearStatus::too_many_characters, false},
        {"semicolon in equation", NonlinearField::equation, "x; y", NonlinearStatus::semicolon,
         true},
        {"equals in equation", NonlinearField::equation, "x = y", NonlinearStatus::equals_sign,
         true},
        {"blank guess", NonlinearField::guess, "", NonlinearStatus::blank_field, false},
        {"guess too long", NonlinearField::guess, long_text.c_str(),
         NonlinearStatus::too_many_characters, false},
        {"semicolon in guess", NonlinearField::guess, "1;2", NonlinearStatus::semicolon, false},
        {"equals in guess", NonlinearField::guess, "a=1", NonlinearStatus::equals_sign, false},
        {"guess fails", NonlinearField::guess, "2*(", NonlinearStatus::syntax_error, true},
        {"blank name", NonlinearField::unknown_name, "  ", NonlinearStatus::blank_field, false},
        {"name too long", NonlinearField::unknown_name, "abcdefghijk",
         NonlinearStatus::too_many_characters, false},
        {"duplicate name", NonlinearField::unknown_name, "X", NonlinearStatus::invalid_name, true},
    };
    for (const Case& c : cases) {
        SetUp();
        fields = FakeFields();
        circle_and_line();
        // Marker texts in every row make a kept text distinguishable from one that was cleared.
        for (NonlinearSystemRow& row : nonlinear_system_texts.rows) {
            std::strcpy(row.equation, "old equation");
            std::strcpy(row.unknown_name, "old");
            std::strcpy(row.guess, "old guess");
        }
        // A reference to the live table, so the pointer taken from it below shows the contents
        // after the solve.
        const NonlinearSystemRow& row = nonlinear_system_texts.rows[1];
        const char* stored = c.field == NonlinearField::equation ? row.equation
                             : c.field == NonlinearField::guess  ? row.guess
                                                                 : row.unknown_name;
        // Points into the fake window, on the same row and the same field as the stored text it is
        // compared with.
        char* typed = c.field == NonlinearField::equation ? fields.equation[1]
                      : c.field == NonlinearField::guess  ? fields.guess[1]
                                                          : fields.name[1];
        // Copied into a string now, because the solve may overwrite the characters that stored
        // points to.
        const std::string before = stored;
        std::strcpy(typed, c.typed);

        const NonlinearReport report = solve_nonlinear_system(fields, 2, trig_mode, format);
        ASSERT_EQ(report.status, c.status) << c.name;
        EXPECT_EQ(report.row, 1) << c.name;
        EXPECT_EQ(std::string(stored), c.stored ? std::string(c.typed) : before) << c.name;
        // Row 0 is valid and its equation is already stored when row 1 is refused, so a failed
        // solve can leave new and old texts side by side.
        EXPECT_STREQ(nonlinear_system_texts.rows[0].equation, "x^2 + y^2 - 4") << c.name;
    }
}

TEST_F(NonlinearSolve, DebugHandOverNamesTheFailedText) {
    circle_and_line();
    // At the guess y = 1 the divisor y - 1 is 0, so the text compiles and fails only when it is
    // evaluated.
    std::strcpy(fields.equation[1], "x - 1/(y - 1)");
    const NonlinearReport report = solve_nonlinear_system(fields, 2, trig_mode, format);
    ASSERT_EQ(report.status, NonlinearStatus::equation_error);
    EXPECT_TRUE(report.debug_enabled);
    EXPECT_STREQ(debug_expression, "x - 1/(y - 1)");
    EXPECT_EQ(engine.error.code, error_division_by_zero);
    // Counted from 0: x is at 0, the minus at 2, the 1 at 4 and the slash at 5. With the blanks
    // removed it would be 3.
    EXPECT_EQ(engine.error.position, 5);  // the '/' as typed, blanks included

    // The faulty equation stays on row 1, yet the blank guess is what gets reported, so the guess
    // is checked before that equation is evaluated.
    std::strcpy(fields.guess[0], "");
    const NonlinearReport blank = solve_nonlinear_system(fields, 2, trig_mode, format);
    ASSERT_EQ(blank.status, NonlinearStatus::blank_field);
    EXPECT_FALSE(blank.debug_enabled);
    // A blank field replaces the earlier expression with a single blank, so the failed text of the
    // previous solve does not linger.
    EXPECT_STREQ(debug_expression, " ");
}

TEST_F(NonlinearSolve, CancelEndsTheSolveWithoutAMessage) {
    circle_and_line();
    // The solve is told to stop on its third query; the count of exactly 3 below shows that it
    // does not ask again afterwards.
    recording->cancel_at_query = 3;
    const NonlinearReport report = solve_nonlinear_system(fields, 2, trig_mode, format);
    EXPECT_EQ(report.status, NonlinearStatus::cancelled);
    EXPECT_EQ(report.field, NonlinearField::all);
    EXPECT_EQ(report.row, 1);
    EXPECT_STREQ(report.message, "");
    EXPECT_FALSE(report.debug_enabled);
    EXPECT_EQ(recording->cancel_queries, 3);
    EXPECT_FALSE(recording->progress_open);
    EXPECT_STREQ(report.results[0], "");
    // The unfinished iterate is dropped: neither the result texts nor the user variables receive
    // it.
    EXPECT_STREQ(user_variables.names[0], "");
}

TEST_F(NonlinearSolve, CommentAfterAnEquationIsIgnored) {
    // Everything from the '!' on is ignored. Putting x = 2y into x*y = 2 gives y^2 = 1, and the
    // positive guesses lead to (2, 1) instead of (-2, -1).
    fields.set_row(0, "x*y - 2 ! the product", "x", "1");
    fields.set_row(1, "x - 2*y", "y", "1");
    const NonlinearReport report = solve_nonlinear_system(fields, 2, trig_mode, format);
    ASSERT_EQ(report.status, NonlinearStatus::none) << report.message;
    EXPECT_NEAR(report.solution[0].re, 2.0, 1e-12);
    EXPECT_NEAR(report.solution[1].re, 1.0, 1e-12);
}

TEST_F(NonlinearSolve, ComplexSystemInRadians) {
    // The roots are i and -i. The guess has a positive imaginary part, which leads to i, and the
    // second equation then gives y = 2i. From a real guess the same equation does not converge, as
    // the status table shows.
    fields.set_row(0, "x^2 + 1", "x", "0.5 + 1.5i");
    fields.set_row(1, "y - 2*x", "y", "1");
    const NonlinearReport report = solve_nonlinear_system(fields, 2, trig_mode, format);
    ASSERT_EQ(report.status, NonlinearStatus::none) << report.message;
    EXPECT_TRUE(report.complex);
    EXPECT_NEAR(report.solution[0].re, 0.0, 1e-12);
    EXPECT_NEAR(report.solution[0].im, 1.0, 1e-12);
    EXPECT_NEAR(report.solution[1].re, 0.0, 1e-12);
    EXPECT_NEAR(report.solution[1].im, 2.0, 1e-12);
    // Only the imaginary part of the text is checked, since the real part is known to be zero only
    // within the tolerance.
    EXPECT_NE(std::strstr(report.results[1], " + 2i"), nullptr) << report.results[1];
    // Slot 1 is y, because x is stored last and takes slot 0.
    EXPECT_NEAR(user_variables.imaginary_parts[1], 2.0, 1e-12);
}

TEST_F(NonlinearSolve, SixUnknowns) {
    // The fifth name is e1 because a plain E is not accepted as a variable name.
    const char* names[] = {"a", "b", "c", "d", "e1", "f"};
    // With c to f equal to 3, 4, 5 and 6, the sum leaves a + b = 3, and a*b = 2 allows (1, 2) or
    // (2, 1). The guesses 0.8 and 2.2 select the first, just as the guess 3 for d selects 4 over
    // -4.
    fields.set_row(0, "a + b + c + d + e1 + f - 21", names[0], "0.8");
    fields.set_row(1, "a*b - 2", names[1], "2.2");
    fields.set_row(2, "c - 3", names[2], "1");
    fields.set_row(3, "d^2 - 16", names[3], "3");
    fields.set_row(4, "e1 - d - 1", names[4], "1");
    fields.set_row(5, "f - 6", names[5], "1");
    const NonlinearReport report = solve_nonlinear_system(fields, 6, trig_mode, format);
    ASSERT_EQ(report.status, NonlinearStatus::none) << report.message;
    const double expected[] = {1, 2, 3, 4, 5, 6};
    for (int j = 0; j < 6; ++j) {
        EXPECT_NEAR(report.solution[j].re, expected[j], 1e-12) << names[j];
    }
}

}  // namespace
}  // namespace numora
