// SPDX-License-Identifier: MIT
#include "solvers/linear_solve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "core/process_state.h"
#include "engine/answer_format.h"
#include "engine/engine_state.h"
#include "platform/recording_platform.h"
#include "solvers/input_error_status.h"
#include "solvers/is_blank_text.h"
#include "solvers/linear_system_cells.h"
#include "tests/solvers/fake_linear_window.h"

namespace numora {
namespace {

using testing::FakeLinearWindow;

// Drives the solver through a window made of strings, with the trig mode and answer format a test
// may change before it calls solve. The recording platform stands in for message boxes, so a test
// can check that none was shown.
class LinearSolve : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }
    // The system 1x + 2y = 5, 3x + 4y = 6, with solution -4 and 4.5 and determinant -2. It fills
    // just the top left corner, so it is solved with n = 2, and tests overwrite single cells of it
    // to spoil it.
    void fill_example() {
        window.a[0][0] = "1";
        window.a[0][1] = "2";
        window.a[1][0] = "3";
        window.a[1][1] = "4";
        window.b[0] = "5";
        window.b[1] = "6";
    }
    // The Solve, then the results window as long as it asks for another format.
    LinearReport solve(int n) {
        LinearReport report = solve_linear_system(window, n, trig_mode, format);
        // A refused system never reaches the results window, which is why an empty window.shown
        // proves that no results were displayed.
        if (report.outcome == LinearSolveOutcome::solved) {
            show_linear_results(window, report, format);
        }
        return report;
    }

    ScopedRecordingPlatform recording;
    FakeLinearWindow window;
    TrigMode trig_mode = TrigMode::radians;
    AnswerFormat format;
};

// Carriage return and line feed count as white space too, and blanks around a character do not
// make a text blank.
TEST(IsBlankText, EmptyAndWhiteSpaceOnly) {
    EXPECT_TRUE(is_blank_text(""));
    EXPECT_TRUE(is_blank_text(" \t \r\n"));
    EXPECT_FALSE(is_blank_text(" 1 "));
}

// Each case spoils one cell of a regular 3 by 3 system. Rows and columns count from 0 in the case
// and in report.cell, but from 1 in the message, so cell (0, 1) is named "row 1, column 2".
TEST_F(LinearSolve, RejectedCellsNameTheirRowAndColumn) {
    struct Case {
        const char* name;
        int row;
        int column;  // -1: {b}
        std::string text;
        LinearStatus status;
        const char* message;
    };
    // Length is the last thing judged. A text beyond 255 characters that is blank or malformed
    // gets that status, and too_many_characters is left for one whose first 255 characters are a
    // valid expression, such as "1." with 254 zeros.
    const Case cases[] = {
        {"syntax error in A", 0, 1, "2*(", LinearStatus::syntax_error,
         "Syntax Error in expression in matrix A at row 1, column 2"},
        {"blank b cell", 2, -1, "   ", LinearStatus::blank_field,
         "Field is blank in vector b at row 3"},
        {"empty A cell", 1, 0, "", LinearStatus::blank_field,
         "Field is blank in matrix A at row 2, column 1"},
        {"too long A cell", 2, 1, "1." + std::string(254, '0'), LinearStatus::too_many_characters,
         "Too Many Characters Input in matrix A at row 3, column 2"},
        {"too long and blank", 1, 1, std::string(300, ' '), LinearStatus::blank_field,
         "Field is blank in matrix A at row 2, column 2"},
        {"too long and bad", 0, 0, "2*(" + std::string(300, ' '), LinearStatus::syntax_error,
         "Syntax Error in expression in matrix A at row 1, column 1"},
        {"syntax error in b", 1, -1, "x$", LinearStatus::syntax_error,
         "Syntax Error in expression in vector b at row 2"},
        {"comment only", 1, 2, "! no value", LinearStatus::blank_field,
         "Field is blank in matrix A at row 2, column 3"},
    };
    for (const Case& c : cases) {
        // The fixture is set up once for the whole test, so the process state is reset again for
        // each case. Otherwise a status or debug text left by the case before could satisfy the
        // checks.
        SetUp();
        window = FakeLinearWindow();
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // With 2 on the diagonal and 1 elsewhere the determinant is 4, so the spoiled cell
                // is the one reason to refuse the system.
                window.a[i][j].assign(1, i == j ? '2' : '1');
            }
            window.b[i].assign(1, '1');
        }
        if (c.column < 0) {
            window.b[c.row] = c.text;
        } else {
            window.a[c.row][c.column] = c.text;
        }
        const LinearReport report = solve(3);
        EXPECT_EQ(report.outcome, LinearSolveOutcome::rejected) << c.name;
        EXPECT_EQ(report.status, c.status) << c.name;
        // The status is also left in a process-wide variable, under the same number as in the
        // report.
        EXPECT_EQ(input_error_status, static_cast<std::int32_t>(c.status)) << c.name;
        EXPECT_STREQ(report.message, c.message) << c.name;
        EXPECT_EQ(report.cell.row, c.row) << c.name;
        EXPECT_EQ(report.cell.column, c.column) << c.name;
        EXPECT_EQ(report.debug_enabled, c.status == LinearStatus::syntax_error) << c.name;
        // The solver hands its message back in the report and shows nothing itself.
        EXPECT_TRUE(recording->messages.empty()) << c.name;
        // A syntax error leaves the cell's text for debugging, cut to the 255 characters that were
        // read. The other refusals leave a single space.
        const std::string expected_debug =
            c.status == LinearStatus::syntax_error ? c.text.substr(0, 255) : " ";
        EXPECT_EQ(std::string(debug_expression), expected_debug) << c.name;
        EXPECT_TRUE(window.shown.empty()) << c.name;
    }
}

// Cells are read row by row through A and then b, each into its stored text. The blank at (1, 0)
// is the third read, so it replaces its stored text while the cells after it keep their old ones.
TEST_F(LinearSolve, ReadingStopsAtTheRejectedCellAndKeepsLaterTexts) {
    std::strcpy(linear_system_cells.a[1][1], "old");
    std::strcpy(linear_system_cells.b[0], "old b");
    // This cell lies beyond a system of size 2, so no reading of that size may touch it.
    std::strcpy(linear_system_cells.a[5][5], "outside");
    fill_example();
    window.a[1][0] = "";
    window.a[1][1] = "new";
    EXPECT_EQ(solve(2).outcome, LinearSolveOutcome::rejected);
    EXPECT_EQ(window.cells_read, 3);
    EXPECT_STREQ(linear_system_cells.a[0][1], "2");
    EXPECT_STREQ(linear_system_cells.a[1][0], "");
    EXPECT_STREQ(linear_system_cells.a[1][1], "old");
    EXPECT_STREQ(linear_system_cells.b[0], "old b");
    EXPECT_STREQ(linear_system_cells.a[5][5], "outside");
}

TEST_F(LinearSolve, MaximalCellIsReadWhole) {
    fill_example();
    // Two characters and 253 zeros make 255, the longest text accepted. One more zero would be
    // refused.
    window.a[0][0] = "1." + std::string(253, '0');
    EXPECT_EQ(solve(2).outcome, LinearSolveOutcome::solved);
    EXPECT_EQ(std::strlen(linear_system_cells.a[0][0]), 255u);
}

TEST_F(LinearSolve, SingularSystemShowsNoResults) {
    fill_example();
    // The second row becomes twice the first, so the determinant is 1*4 - 2*2 = 0.
    window.a[1][0] = "2";
    window.a[1][1] = "4";
    const LinearReport report = solve(2);
    EXPECT_EQ(report.outcome, LinearSolveOutcome::singular);
    EXPECT_STREQ(report.message, "The matrix is singular or is ill-conditioned!");
    EXPECT_TRUE(recording->messages.empty());
    EXPECT_TRUE(window.shown.empty());
    // Every cell was valid, so a singular matrix counts as a result of the solving and not as an
    // input error.
    EXPECT_EQ(input_error_status, 0);
    EXPECT_FALSE(report.debug_enabled);
    EXPECT_STREQ(debug_expression, " ");
}

// These systems have ordinary solutions, but steps on the way leave the range of a double. In the
// first, the norm of A is 2e308, beyond the largest double of about 1.8e308. In the second, the
// inverse holds 1e155, whose square overflows. The condition numbers are still modest, since the
// factors cancel between A and its inverse.
TEST_F(LinearSolve, AnEliminationThatOverflowsIsSolvedAgainScaled) {
    struct Case {
        const char* name;
        const char* a[2][2];
        const char* b[2];
        double x[2];
        double condition;
    };
    const Case cases[] = {
        {"near the top",
         {{"1e308", "1e308"}, {"-1e308", "1e308"}},
         {"1e308", "1"},
         {0.5, 0.5},
         2.0},
        {"near the bottom",
         {{"1e-155", "0"}, {"0", "1e-153"}},
         {"1", "1"},
         {1e155, 1e153},
         std::sqrt(10002.0001)},
        {"complex", {{"1e308i", "1e308"}, {"1e308", "1e308i"}}, {"1e308", "0"}, {0.0, 0.5}, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int row = 0; row < 2; ++row) {
            window.a[row][0] = c.a[row][0];
            window.a[row][1] = c.a[row][1];
            window.b[row] = c.b[row];
        }
        const LinearReport report = solve(2);
        ASSERT_EQ(report.outcome, LinearSolveOutcome::solved) << report.message;
        const LinearSolution& s = report.solution;
        // After solving, column n of the working matrix holds the solution, here column 2. In the
        // complex case x is -0.5i and 0.5, which explains the expected real part of 0.
        EXPECT_DOUBLE_EQ(s.working_re[0][2], c.x[0]);
        EXPECT_DOUBLE_EQ(s.working_re[1][2], c.x[1]);
        // The tolerance is relative, since the conditions range from 2 to about 100.
        EXPECT_NEAR(s.condition, c.condition, 1e-13 * c.condition);
    }
    // Its magnitude, 2e616, is beyond the doubles; the rest of the solution is not.
    EXPECT_EQ(window.shown[0].determinant, "INF");
}

TEST_F(LinearSolve, ASolutionBeyondTheDoublesIsRefused) {
    fill_example();
    // The text is a valid expression, so the cell is not rejected, but its value overflows. The
    // refusal therefore comes from the solving and leaves the input status at 0.
    window.a[0][0] = "1e308*10";
    const LinearReport report = solve(2);
    EXPECT_EQ(report.outcome, LinearSolveOutcome::out_of_range);
    EXPECT_STREQ(report.message,
                 "The solution is out of range: its numbers are too large to compute!");
    EXPECT_TRUE(window.shown.empty());
    EXPECT_EQ(input_error_status, 0);
    EXPECT_FALSE(report.debug_enabled);
}

// The plain format counts significant digits, so precision 6 gives 1.00000 and -0.500000. The
// vectors and single numbers drop trailing zeros, while the grids keep them.
TEST_F(LinearSolve, ExampleTextsAtPrecisionSix) {
    format.precision = 6;
    fill_example();
    EXPECT_EQ(solve(2).outcome, LinearSolveOutcome::solved);
    ASSERT_EQ(window.shown.size(), 1u);
    const auto& t = window.shown[0];
    EXPECT_EQ(t.x, "-4\r\n4.5");
    EXPECT_EQ(t.determinant, "-2");
    // The squares in A add up to 30 and those in its inverse to 7.5, so the product of the two
    // norms is the root of 225.
    EXPECT_EQ(t.condition, "15");
    EXPECT_EQ(t.b, "5\r\n6");
    // Cells are padded to p + 8 = 14 characters, parted by a tab, with rows parted by a line
    // break. The last cell of a row is padded as well.
    EXPECT_EQ(t.a, "1.00000       \t2.00000       \r\n3.00000       \t4.00000       ");
    EXPECT_EQ(t.inverse, "-2.00000      \t1.00000       \r\n1.50000       \t-0.500000     ");
    EXPECT_TRUE(recording->messages.empty());
}

// In E format the precision counts digits after the point, so 6 gives seven digits in all, and
// trailing zeros stay even in the vectors and single numbers.
TEST_F(LinearSolve, ExampleTextsInEFormat) {
    format.precision = 6;
    format.e_format = true;
    fill_example();
    EXPECT_EQ(solve(2).outcome, LinearSolveOutcome::solved);
    ASSERT_EQ(window.shown.size(), 1u);
    const auto& t = window.shown[0];
    EXPECT_EQ(t.x, "-4.000000E+000\r\n4.500000E+000");
    EXPECT_EQ(t.determinant, "-2.000000E+000");
    EXPECT_EQ(t.condition, "1.500000E+001");
    // [A] cells are p + 13 = 19 wide, inverse cells p + 18 = 24.
    EXPECT_EQ(t.a,
              "1.000000E+000      \t2.000000E+000      \r\n"
              "3.000000E+000      \t4.000000E+000      ");
    EXPECT_EQ(t.inverse,
              "-2.000000E+000          \t1.000000E+000           \r\n"
              "1.500000E+000           \t-5.000000E-001          ");
}

// One cell computed with complex numbers is enough to turn the whole system complex, even if its
// value is real. Here 1i*1i + 2 is 1, so the numbers match the real example and just gain "+ 0i".
// The condition stays a real number.
TEST_F(LinearSolve, ComplexArithmeticMakesTheWholeSystemComplex) {
    fill_example();
    window.a[0][0] = "1i*1i + 2";  // real, but computed in complex arithmetic
    EXPECT_EQ(solve(2).outcome, LinearSolveOutcome::solved);
    ASSERT_EQ(window.shown.size(), 1u);
    const auto& t = window.shown[0];
    EXPECT_TRUE(t.complex);
    EXPECT_EQ(t.x, "-4 + 0i\r\n4.5 + 0i");
    EXPECT_EQ(t.determinant, "-2 + 0i");
    EXPECT_EQ(t.condition, "15");
    EXPECT_EQ(t.b, "5 + 0i\r\n6 + 0i");
    // Complex cells are 2p + 12 = 42 wide at precision 15.
    EXPECT_EQ(t.a.substr(0, 43), "1.00000000000000 + 0.00000000000000i      \t");
}

// The cell's imaginary part is 0, so the refusal depends on how the value was written and not on
// its size. The other cells are real, and the message names the one that is not.
TEST_F(LinearSolve, ComplexCellInDegreesIsRejectedWhereItIs) {
    fill_example();
    trig_mode = TrigMode::degrees;
    window.a[1][0] = "3 + 0i";
    const LinearReport report = solve(2);
    EXPECT_EQ(report.outcome, LinearSolveOutcome::rejected);
    EXPECT_EQ(report.status, LinearStatus::complex_in_degrees);
    EXPECT_EQ(input_error_status, 4);
    EXPECT_STREQ(report.message,
                 "Trig. Mode MUST be set to Radians when Complex expressions are present in "
                 "matrix A at row 2, column 1");
    EXPECT_FALSE(report.debug_enabled);
}

TEST_F(LinearSolve, ComplexSystemInRadians) {
    window.a[0][0] = "1";
    window.a[0][1] = "1i";
    window.a[1][0] = "1i";
    window.a[1][1] = "2";
    window.b[0] = "1i";
    window.b[1] = "2 + 3i";
    EXPECT_EQ(solve(2).outcome, LinearSolveOutcome::solved);
    ASSERT_EQ(window.shown.size(), 1u);
    EXPECT_EQ(window.shown[0].x, "1 + 0i\r\n1 + 1i");
    // The determinant is 1*2 - i*i = 3.
    EXPECT_EQ(window.shown[0].determinant, "3 + 0i");
}

TEST_F(LinearSolve, NewFormatRebuildsTheTextsWithoutRecomputing) {
    fill_example();
    // Two requests for a new format and then a closing code make three showings. The hook moves
    // the precision from 15 to 3 and back, so the first and third texts agree and the second
    // differs.
    window.next_codes = {results_new_format, results_new_format, 1};
    window.on_new_format = [this] { format.precision = format.precision == 15 ? 3 : 15; };
    EXPECT_EQ(solve(2).outcome, LinearSolveOutcome::solved);
    ASSERT_EQ(window.shown.size(), 3u);
    EXPECT_EQ(window.shown[0].a, window.shown[2].a);
    EXPECT_NE(window.shown[0].a, window.shown[1].a);
    // Four cells of A and two of b, read once. Solving again for each format would have read 18.
    EXPECT_EQ(window.cells_read, 6);
}

// At p = 6 a real cell is 14 wide, or 19 in E format, and a complex one 24 or 34. The inverse
// differs from A in a single combination, the real E format, where it is 24 wide.
TEST(LinearCellWidths, EveryPrecisionAndFormat) {
    for (int p = 1; p <= 15; ++p) {
        EXPECT_EQ(matrix_cell_width(p, false, false), p + 8);
        EXPECT_EQ(matrix_cell_width(p, true, false), p + 13);
        EXPECT_EQ(matrix_cell_width(p, false, true), 2 * p + 12);
        EXPECT_EQ(matrix_cell_width(p, true, true), 2 * p + 22);
        EXPECT_EQ(inverse_cell_width(p, false, false), p + 8);
        EXPECT_EQ(inverse_cell_width(p, true, false), p + 18);
        EXPECT_EQ(inverse_cell_width(p, false, true), 2 * p + 12);
        EXPECT_EQ(inverse_cell_width(p, true, true), 2 * p + 22);
    }
}

// Every cell of both grids is exactly its width, for every precision and both forms.
TEST_F(LinearSolve, GridCellsHaveTheirWidthAtEveryPrecision) {
    // The entries mix signs, a long whole part, a small fraction and a large power of ten, so that
    // the texts before padding differ in length.
    window.a[0][0] = "-123456.789";
    window.a[0][1] = "0.000012345";
    window.a[1][0] = "3";
    window.a[1][1] = "-4e10";
    window.b[0] = "5";
    window.b[1] = "6";
    for (const bool e_format : {false, true}) {
        for (int p = 1; p <= 15; ++p) {
            format.precision = p;
            format.e_format = e_format;
            // The window keeps its earlier showings, so without this at(0) would keep returning
            // the texts of the first round.
            window.shown.clear();
            ASSERT_EQ(solve(2).outcome, LinearSolveOutcome::solved);
            const auto& t = window.shown.at(0);
            for (const auto& [grid, width] :
                 {std::pair{t.a, matrix_cell_width(p, e_format, false)},
                  std::pair{t.inverse, inverse_cell_width(p, e_format, false)}}) {
                // Both grids are compared as shapes, with each character but tabs and line breaks
                // turned into a dot. At p = 1 in the plain format that is nine dots, a tab and
                // nine dots in each row.
                std::string expected_shape;
                for (int i = 0; i < 2; ++i) {
                    expected_shape += (i ? "\r\n" : "") + std::string(width, '.') + "\t" +
                                      std::string(width, '.');
                }
                std::string shape = grid;
                for (char& c : shape) {
                    if (c != '\t' && c != '\r' && c != '\n') {
                        c = '.';
                    }
                }
                EXPECT_EQ(shape, expected_shape) << "p=" << p << " e=" << e_format;
            }
        }
    }
}

}  // namespace
}  // namespace numora
