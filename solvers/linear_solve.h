// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/trig_mode.h"
#include "solvers/linear_result_texts.h"

namespace numora {

// The column of a {b} cell in every call that names a cell.
inline constexpr int vector_b_column = -1;

// Code of the results window when the user asks for another answer format: the texts are
// rebuilt with the new format and shown again.
inline constexpr int results_new_format = 99;

// What a linear Solve leaves in input_error_status.
enum class LinearStatus : std::int32_t {
    none = 0,
    syntax_error = 1,
    too_many_characters = 2,
    blank_field = 3,
    complex_in_degrees = 4,
};

// What the linear Solve needs of the linear-system input window.
class LinearSystemWindow {
  public:
    virtual ~LinearSystemWindow() = default;

    // Returns the length of the text of cell (row, column) and copies at most 255 characters
    // of it, with a terminator, into slot (cell_text_capacity bytes).
    virtual std::size_t read_cell(int row, int column, char* slot) = 0;
};

// What show_linear_results needs of the results window.
class LinearResultsWindow {
  public:
    virtual ~LinearResultsWindow() = default;

    // Shows the six texts; returns results_new_format when the user changed the answer format.
    virtual int show_results(const LinearResultTexts& texts, const LinearSolution& solution) = 0;
};

// Row and column (0-based, vector_b_column for {b}) of a rejected cell.
struct LinearErrorLocation {
    int row = 0;
    int column = 0;
};

// out_of_range: the elimination left the finite numbers even with the system scaled (x, the
// inverse or the condition number overflowed, or a cell's value was not finite).
enum class LinearSolveOutcome { solved, rejected, singular, out_of_range };

inline constexpr int linear_message_capacity = 160;

// How a linear Solve ended, for the input window to show: unless solved, an error box with
// `message`; when rejected, then the focus on `cell` with its whole text selected; in any case
// the Debug button enabled or disabled as `debug_enabled` says. When solved, the results go to
// show_linear_results.
struct LinearReport {
    LinearSolveOutcome outcome = LinearSolveOutcome::solved;
    LinearStatus status = LinearStatus::none;  // also left in input_error_status
    LinearErrorLocation cell;                  // the rejected cell
    bool debug_enabled = false;                // after a syntax error; debug_expression is its text
    char message[linear_message_capacity] = {};
    LinearSolution solution;  // when solved
    LinearResultTexts texts;  // when solved: in the answer format of the Solve
};

// The Solve button: reads the n x n cells of [A] and the n cells of {b} into
// linear_system_cells, evaluating each in the trig mode (a complex system is refused in degrees);
// stops at the first bad cell (input_error_status 1 to 4)
// with a message that names it; rejects a singular system and one whose numbers leave the
// doubles (out_of_range, after a second try with the system scaled by a power of two);
// otherwise solves and builds the six result texts in the answer format. The determinant alone
// may be infinite: its magnitude is beyond the doubles while the solution is not. Leaves
// input_error_status and debug_expression as the Debug views need them.
[[nodiscard]] LinearReport solve_linear_system(LinearSystemWindow& window, int n, TrigMode mode,
                                               const AnswerFormat& format);

// Shows the results of a solved report, and for as long as the window returns
// results_new_format rebuilds the texts with `format` (which the window's answer format dialog
// has changed meanwhile) and shows them again.
void show_linear_results(LinearResultsWindow& window, LinearReport& report,
                         const AnswerFormat& format);

}  // namespace numora
