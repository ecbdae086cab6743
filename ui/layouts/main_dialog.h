// SPDX-License-Identifier: MIT
#pragma once

#include <span>

#include "ui/layouts/dialog_template.h"
#include "ui/layouts/shared_controls.h"

namespace numora {

// Control numbers of the main window, with degrees_button, radians_button and format_button;
// both layouts carry all of them.
enum MainControl : int {
    expression_box = 1000,  // editable, its list the expression history
    variable_list = 1001,
    answer_box = 1002,
    units_box = 1003,  // the converted answer, or the imaginary part
    from_unit_list = 1004,
    to_unit_list = 1005,
    category_list = 1006,
    base_converter_button = 1010,
    clear_button = 1011,
    equals_button = 1012,
    about_button = 1013,
    debug_button = 1014,
    units_group = 1025,   // "Units Conversion" or "Imaginary Component"
    answer_group = 1026,  // "Answer" or "Real Component"
    info_button = 1039,
    functions_button = 1040,
    help_button = 1041,
    systems_button = 1048,
    delete_variables_button = 1138,
    empty_history_button = 1139,
    exit_button = cancel_command,
};

// Help topics the main window opens.
inline constexpr int functions_help_topic = 100;
inline constexpr int formulas_help_topic = 200;

// The two layouts: 102 in the 10-point font, 155 in the 8-point font of the small-font option.
extern const DialogTemplate main_dialog_layout;
extern const DialogTemplate main_dialog_small_layout;

// Table 130: F1 help, F2 clear, F3 the Debug view; and F4, the plot of the expression.
extern const std::span<const Accelerator> main_accelerators;

}  // namespace numora
