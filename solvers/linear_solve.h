#pragma once

#include <cstddef>

#include "platform/platform.h"
#include "solvers/linear_result_texts.h"

namespace numora {

// The column of a {b} cell in every call that names a cell.
inline constexpr int vector_b_column = -1;

// Code of the results window when the user asks for another answer format: the texts are
// rebuilt with the new format and shown again.
inline constexpr int results_new_format = 99;

// What the linear Solve needs of the linear-system input window.
class LinearSystemWindow {
  public:
    virtual ~LinearSystemWindow() = default;

    // Returns the length of the text of cell (row, column) and copies at most 255 characters
    // of it, with a terminator, into slot (cell_text_capacity bytes).
    virtual std::size_t read_cell(int row, int column, char* slot) = 0;
    // Gives the cell the keyboard focus with its whole text selected.
    virtual void focus_cell(int row, int column) = 0;
    virtual void enable_debug(bool enabled) = 0;
    // The owner of the message boxes.
    [[nodiscard]] virtual WindowId owner() const = 0;
    // Shows the results window; returns results_new_format when the user changed the format.
    virtual int show_results(const LinearResultTexts& texts, const LinearSolution& solution) = 0;
};

// Row and column (0-based, vector_b_column for {b}) of the last rejected cell.
struct LinearErrorLocation {
    int row = 0;
    int column = 0;
};

extern LinearErrorLocation linear_error_location;

enum class LinearSolveOutcome { solved, rejected, singular };

// The Solve button: reads the n x n cells of [A] and the n cells of {b} into
// linear_system_cells, evaluating each; stops at the first bad cell with an error box that
// names it (input_error_status 1 to 4, linear_error_location set, the cell focused); rejects a
// singular system; otherwise shows the six result texts, rebuilt for as long as the results
// window asks for another format. Leaves debug_expression and the Debug button as the Debug
// view needs them.
LinearSolveOutcome solve_linear_system(LinearSystemWindow& window, int n);

}  // namespace numora
