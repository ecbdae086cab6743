// SPDX-License-Identifier: MIT
#include "ui/logic/system_chooser_controller.h"

#include "ui/layouts/system_chooser_dialog.h"

namespace numora {
namespace {

// Entry k of the list stands for k + 2 unknowns.
constexpr int fewest_unknowns = 2;

}  // namespace

void SystemChooserController::Init() {
    // The list counts from 0, so a stored number of 5 selects entry 3.
    controls_.select_item(unknown_count_list, preferences_.unknown_count - fewest_unknowns);
}

void SystemChooserController::OnCommand(int id) {
    switch (id) {
        case linear_button:
            // The chooser closes before the input window opens: the opening call returns only when
            // that window has closed, so the other order would leave the chooser up behind it all
            // that time.
            host_.close_window(ok_command);
            host_.open_linear_input(preferences_.unknown_count);
            break;
        case nonlinear_button:
            host_.close_window(ok_command);
            host_.open_nonlinear_input(preferences_.unknown_count);
            break;
        case chooser_help_button:
            host_.open_help_topic(systems_help_topic);
            break;
        case cancel_command:
            host_.close_window(cancel_command);
            break;
        default:
            break;
    }
}

void SystemChooserController::OnSelectionChanged(int id) {
    const int selected = controls_.selected_item(id);
    // An index below 0 means no selected entry and leaves the stored number as it was; entry 3
    // stores 5.
    if (id == unknown_count_list && selected >= 0) {
        preferences_.unknown_count = selected + fewest_unknowns;
    }
}

}  // namespace numora
