// SPDX-License-Identifier: MIT
#pragma once

#include "ui/layouts/dialog_template.h"
#include "ui/layouts/shared_controls.h"

namespace numora {

// Control numbers of the nonlinear-system window, with degrees_button, radians_button and
// format_button. Each column's fields are numbered down its six rows: every layout has all 24.
enum NonlinearControl : int {
    first_equation_field = 1109,
    first_guess_field = 1115,
    nonlinear_solve_button = 1121,
    nonlinear_debug_button = 1122,
    first_name_field = 1123,
    first_result_field = 1129,
    nonlinear_tab_button = 1135,  // hidden default button: Enter moves on as Tab does
    nonlinear_clear_button = 1136,
    nonlinear_help_button = 1137,
    nonlinear_done_button = 1161,
};

// The fields of a row, 0-based.
[[nodiscard]] constexpr int equation_field(int row) {
    return first_equation_field + row;
}
[[nodiscard]] constexpr int name_field(int row) {
    return first_name_field + row;
}
[[nodiscard]] constexpr int guess_field(int row) {
    return first_guess_field + row;
}
[[nodiscard]] constexpr int result_field(int row) {
    return first_result_field + row;
}

inline constexpr int nonlinear_help_topic = 302;

// Templates 176 to 180, the window's layout for n equations, 6 down to 2: the rows from n on
// hidden and disabled.
[[nodiscard]] const DialogTemplate& nonlinear_layout(int n);

}  // namespace numora
