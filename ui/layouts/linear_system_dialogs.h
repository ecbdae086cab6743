// SPDX-License-Identifier: MIT
#pragma once

#include "ui/layouts/dialog_template.h"
#include "ui/layouts/shared_controls.h"

namespace numora {

// Control numbers of the linear-system input window, with degrees_button and radians_button.
// Its cells are numbered down the columns of [A], then down {b}: every layout has all 42.
enum LinearInputControl : int {
    first_a_cell = 1043,  // row 1, column 1
    first_b_cell = 1079,  // row 1 of {b}
    linear_solve_button = 1089,
    linear_debug_button = 1094,
    linear_tab_button = 1095,  // hidden default button: Enter moves on as Tab does
    linear_clear_button = 1100,
    linear_help_button = 1101,
    linear_done_button = 1160,
};

// The cell of [A] in row and column and the cell of {b} in row, both 0-based.
[[nodiscard]] constexpr int a_cell(int row, int column) {
    return first_a_cell + 6 * column + row;
}
[[nodiscard]] constexpr int b_cell(int row) {
    return first_b_cell + row;
}

inline constexpr int linear_help_topic = 301;

// The input window's layout for n unknowns, 2 to 6: the cells outside n hidden and disabled.
[[nodiscard]] const DialogTemplate& linear_input_layout(int n);

// Control numbers of the results window; OK is the OK command, "F&mt" format_button.
enum LinearResultsControl : int {
    results_x_field = 1096,
    results_inverse_field = 1097,
    results_determinant_field = 1098,
    results_condition_field = 1099,
    results_a_field = 1100,
    results_b_field = 1101,
};

// In the fixed-pitch font, so the cells of the matrices stand in columns.
extern const DialogTemplate linear_results_layout;

}  // namespace numora
