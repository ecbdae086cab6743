// SPDX-License-Identifier: MIT
#include "ui/logic/answer_format_controller.h"

#include "ui/layouts/answer_format_dialog.h"

namespace numora {

// Shows the stored answer format and font option in the dialog, then writes each click or choice
// back to the preferences at once and mirrors it in the control.
void AnswerFormatController::Init() {
    const AnswerFormat& format = preferences_.answer_format;
    // Entry 0 stands for precision 1, so a precision of 4 selects entry 3; OnSelectionChanged adds
    // the 1 back.
    controls_.select_item(precision_list, format.precision - 1);
    controls_.set_checked(e_format_button, format.e_format);
    controls_.set_checked(small_font_box, preferences_.small_font);
    controls_.set_enabled(small_font_box, small_font_offered_);
}

void AnswerFormatController::OnCommand(int id) {
    // "E Format" looks like a radio button but flips at every click.
    if (id == e_format_button) {
        bool& e_format = preferences_.answer_format.e_format;
        e_format = !e_format;
        controls_.set_checked(e_format_button, e_format);
    } else if (id == small_font_box) {
        preferences_.small_font = !preferences_.small_font;
        controls_.set_checked(small_font_box, preferences_.small_font);
    }
}

void AnswerFormatController::OnSelectionChanged(int id) {
    // With nothing selected this is -1, which would be stored as precision 0 without the check
    // below.
    const int selected = controls_.selected_item(id);
    if (id == precision_list && selected >= 0) {
        preferences_.answer_format.precision = selected + 1;
    }
}

}  // namespace numora
