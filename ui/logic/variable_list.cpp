// SPDX-License-Identifier: MIT
#include <cmath>
#include <string>

#include "engine/user_variables.h"
#include "ui/layouts/main_dialog.h"
#include "ui/logic/formatted_number.h"
#include "ui/logic/main_dialog_controller.h"
#include "ui/logic/main_window_state.h"

namespace numora {

// One line per variable, name=real part, and a second line for a non-zero imaginary part.
void MainDialogController::RefreshVariableList() {
    controls_.clear_items(variable_list);
    // The first empty name ends the list, so the variables must fill the slots without gaps; one
    // stored behind an empty slot would not show.
    for (int slot = 0; slot < user_variable_slots && user_variables.names[slot][0] != '\0';
         ++slot) {
        controls_.add_item(variable_list, std::string(user_variables.names[slot]) + "=" +
                                              formatted_number(user_variables.real_parts[slot],
                                                               preferences_.answer_format));
        const double im = user_variables.imaginary_parts[slot];
        // Negative zero compares equal to 0.0, so it gets no second line.
        if (im != 0.0) {
            // The sign is written apart from the magnitude: -2.5 becomes a minus, then 2.5
            // formatted, then " i".
            controls_.add_item(variable_list,
                               std::string(std::signbit(im) ? "       -" : "       +") +
                                   formatted_number(std::fabs(im), preferences_.answer_format) +
                                   " i");
        }
    }
    // Selected last, once the lines exist. The index counts lines, not slots: after a complex
    // first variable, the second stands at index 2.
    controls_.select_item(variable_list, main_window_state.variable_list_selection);
}

}  // namespace numora
