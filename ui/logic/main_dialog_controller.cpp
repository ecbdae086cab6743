// SPDX-License-Identifier: MIT
#include "ui/logic/main_dialog_controller.h"

#include "engine/engine_state.h"
#include "engine/user_variables.h"
#include "solvers/input_error_status.h"
#include "storage/data_files.h"
#include "storage/expression_history.h"
#include "ui/layouts/main_dialog.h"
#include "ui/layouts/message_dialogs.h"
#include "ui/logic/main_window_state.h"
#include "ui/logic/trig_mode_buttons.h"
#include "units/unit_catalog.h"

namespace numora {

// Fills the main window from the stored data and then routes its commands and list choices.
// Commands that change what an answer depends on, such as the trig mode or the variables, end by
// sending the equals command, so one path recomputes and redraws everything. The preferences, the
// engine's state and main_window_state are shared with that evaluation. Changes to be saved are
// announced through data_changed, and many commands return the focus to the expression box for
// further typing.
void MainDialogController::InitMainContents() {
    controls_.clear_items(category_list);
    for (int category = 0; category < category_count(); ++category) {
        controls_.add_item(category_list, category_name(category));
    }
    // Comes before the steps that show the unit selection, trig mode, variables and history, which
    // would otherwise show their values from before the load. The categories are already listed,
    // since FillUnitLists selects one of them.
    LoadDataFiles();
    FillUnitLists();
    controls_.set_text(answer_box, "");
    ShowTrigMode(controls_, preferences_.trig_mode);
    controls_.set_enabled(debug_button, false);
    main_window_state.variable_list_selection = 0;
    RefreshVariableList();
    controls_.clear_items(expression_box);
    for (int entry = 0; entry < expression_history.count; ++entry) {
        controls_.add_item(expression_box, expression_history.entries[entry]);
    }
    FocusExpression();
}

void MainDialogController::OnCommand(int id) {
    switch (id) {
        case equals_button:
            host_.show_wait_cursor(true);
            EvaluateExpression();
            host_.show_wait_cursor(false);
            break;
        case clear_button:
            controls_.set_text(answer_box, "");
            controls_.set_text(expression_box, "");
            controls_.set_text(units_box, "");
            // Zeroed before the equals command below evaluates the emptied box, so the earlier
            // answer is not left there as the last result.
            engine.last_result = ComplexValue{};
            OnCommand(equals_button);
            FocusExpression();
            break;
        case degrees_button:
        case radians_button:
            // Back to typing, as after "=": the mode's key or click leaves nothing to do there.
            SetTrigModeFrom(id, preferences_.trig_mode);
            host_.data_changed();
            OnCommand(equals_button);
            FocusExpression();
            break;
        case delete_variables_button:
            OnDeleteVariables();
            break;
        case empty_history_button:
            OnEmptyHistory();
            break;
        case debug_button:
            // F3 reaches here while the button is disabled, so the status decides.
            if (input_error_status != 0) {
                host_.show_debug_view(debug_expression);
                FocusExpression();
            }
            break;
        case base_converter_button:
            host_.open_base_converter();
            FocusExpression();
            break;
        case systems_button:
            // The solver windows may have assigned variables, switched the trig mode and changed
            // the answer format, and their texts and the number of unknowns are to be saved.
            host_.open_system_chooser();
            // The list is about to be rebuilt, and an old index could then point at a different
            // variable.
            main_window_state.variable_list_selection = 0;
            RefreshVariableList();
            ShowTrigMode(controls_, preferences_.trig_mode);
            host_.data_changed();
            break;
        case format_button:
            OnFormat();
            break;
        case info_button:
        case functions_button:
            host_.open_help_topic(id == info_button ? formulas_help_topic : functions_help_topic);
            FocusExpression();
            break;
        case help_button:
            host_.open_help_contents();
            FocusExpression();
            break;
        case about_button:
            host_.open_about();
            FocusExpression();
            break;
        case exit_button:
            host_.save_data_files();
            host_.close_window();
            break;
        default:
            break;
    }
}

void MainDialogController::OnSelectionChanged(int id) {
    switch (id) {
        case category_list:
        case from_unit_list:
        case to_unit_list:
            OnUnitChosen(id);
            break;
        case variable_list:
            // Can be -1 when nothing is selected.
            main_window_state.variable_list_selection = controls_.selected_item(variable_list);
            break;
        default:
            break;
    }
}

// Refusing the question leaves everything untouched, without even a new evaluation.
void MainDialogController::OnDeleteVariables() {
    if (!host_.confirm(confirm_delete_variables_layout.id)) {
        return;
    }
    clear_user_variables();
    main_window_state.variable_list_selection = 0;
    RefreshVariableList();
    host_.data_changed();
    // The typed expression may use a variable that is now gone, so its answer is worked out again.
    OnCommand(equals_button);
}

void MainDialogController::OnEmptyHistory() {
    if (host_.confirm(confirm_empty_history_layout.id)) {
        // LastStoredExpression stays, so the same expression is not stored again at once.
        controls_.clear_items(expression_box);
        // Removes from the end, so the index is valid for as long as entries remain; the loop
        // relies on each removal lowering the count.
        while (expression_history.count > 0) {
            remove_history_entry(expression_history.count - 1);
        }
        host_.data_changed();
    }
    // Runs after a refusal too. Clearing the list leaves the typed text in the box, so the same
    // expression is evaluated again.
    OnCommand(equals_button);
}

// Opens the format dialog and finds out what changed by comparing before and after. With the font
// option unchanged, the variables and the answer are redrawn in place; a changed one closes the
// window and asks for a restart instead.
void MainDialogController::OnFormat() {
    const bool was_small_font = preferences_.small_font;
    // A copy, because the dialog edits the preferences in place and a reference would always
    // compare equal.
    const AnswerFormat was_format = preferences_.answer_format;
    host_.open_answer_format();
    if (preferences_.small_font == was_small_font) {
        if (preferences_.answer_format != was_format) {
            host_.data_changed();
        }
        RefreshVariableList();
        OnCommand(equals_button);
        return;
    }
    // Reuses the exit command, so the data files are saved before the window closes; the flag then
    // distinguishes this from an ordinary exit.
    OnCommand(exit_button);
    main_window_state.restart_main_window = true;
}

void MainDialogController::FocusExpression() {
    controls_.focus(expression_box);
}

}  // namespace numora
