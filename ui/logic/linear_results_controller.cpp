// SPDX-License-Identifier: MIT
#include "ui/logic/linear_results_controller.h"

#include "solvers/linear_solve.h"
#include "ui/layouts/linear_system_dialogs.h"

namespace numora {

// Fills the result fields from finished texts and reports through the closing code what the opener
// should do next: nothing more, or build the texts again.
void LinearResultsController::Init(const LinearResultTexts& texts) {
    controls_.set_text(results_determinant_field, texts.determinant);
    controls_.set_text(results_condition_field, texts.condition);
    controls_.set_text(results_x_field, texts.x);
    controls_.set_text(results_inverse_field, texts.inverse);
    controls_.set_text(results_b_field, texts.b);
    controls_.set_text(results_a_field, texts.a);
}

void LinearResultsController::OnCommand(int id) {
    if (id == format_button) {
        // The format must be chosen before the window closes, because the closing code asks for
        // texts in the new format.
        host_.open_answer_format();
        host_.close_window(results_new_format);
    } else if (id == ok_command || id == cancel_command) {
        host_.close_window(id);
    }
}

}  // namespace numora
