// SPDX-License-Identifier: MIT
#include <cstring>
#include <string>

#include "engine/answer_evaluation.h"
#include "engine/engine_state.h"
#include "platform/message_boxes.h"
#include "solvers/input_error_status.h"
#include "storage/expression_history.h"
#include "ui/layouts/main_dialog.h"
#include "ui/layouts/window_texts.h"
#include "ui/logic/formatted_number.h"
#include "ui/logic/main_dialog_controller.h"
#include "ui/logic/main_window_state.h"
#include "ui/logic/trig_mode_buttons.h"
#include "units/unit_catalog.h"

namespace numora {

// Evaluates the typed expression and brings the rest of the main window in line with the outcome:
// answer, units or imaginary part, Debug button, history and variable list. input_error_status,
// cleared first and set on an error, steers the later steps. A complex answer takes over the units
// box, while a real one leaves it to ConvertAnswer if FillUnitLists has marked units as active.
// Choosing a unit goes through OnUnitChosen, which stores the choice and evaluates again.
void MainDialogController::EvaluateExpression() {
    input_error_status = 0;
    // The exchange check only tells; the length check below refuses the text.
    (void)controls_.check_max_chars(expression_box, expression_exchange_limit);
    const std::string typed = controls_.text(expression_box);
    const bool too_long = typed.size() > static_cast<std::size_t>(max_expression_length);
    if (!too_long) {
        // The + 1 copies the terminating null too; a text over the limit never reaches this buffer
        // from here.
        std::memcpy(main_window_state.engine_input, typed.c_str(), typed.size() + 1);
    }
    const Answer answer = evaluate_answer(typed, preferences_.trig_mode);
    // The evaluation can hand back another trig mode. It is kept before ShowComplexDisplay, which
    // shows the mode from the preferences.
    preferences_.trig_mode = answer.trig_mode;
    if (too_long) {
        show_error_box(host_.window_id(), too_many_characters_text, error_caption);
    }

    // Stays empty when the status is neither error nor value, which blanks the answer box.
    std::string answer_text;
    if (answer.status == AnswerStatus::error) {
        answer_text = answer_error_text;
        input_error_status = 1;
    } else if (answer.status == AnswerStatus::value) {
        answer_text = formatted_number(answer.value.re, preferences_.answer_format);
        if (answer.complex) {
            ShowComplexDisplay(answer.value.im);
        } else {
            ShowRealDisplay();
        }
    }
    controls_.set_text(answer_box, answer_text);

    // Must follow the display switch above: ShowComplexDisplay sets category 0 and so clears
    // units_active, which keeps a conversion from overwriting the imaginary part, and
    // ShowRealDisplay empties the box that ConvertAnswer then fills.
    if (input_error_status == 1) {
        controls_.set_text(units_box, units_error_text);
    } else if (main_window_state.units_active && answer.status == AnswerStatus::value) {
        ConvertAnswer();
    }

    set_debug_expression(input_error_status == 1 ? main_window_state.engine_input : " ");
    controls_.set_enabled(debug_button, input_error_status == 1);

    if (input_error_status == 1) {
        platform().beep();
    } else if (answer.status == AnswerStatus::value) {
        StoreInHistory(typed);
    }

    // The flag keeps its value from the last statement the engine saw.
    if (engine.assignment_made == 1) {
        main_window_state.variable_list_selection = 0;
        RefreshVariableList();
        if (answer.status == AnswerStatus::value) {
            host_.data_changed();
        }
    }
}

// Gives the units box to the imaginary part, so unit conversion is switched off by selecting
// category 0 and locking the category list.
void MainDialogController::ShowComplexDisplay(double imaginary_part) {
    if (unit_selection.category != 0) {
        unit_selection.category = 0;
        host_.data_changed();
    }
    // Disables the units box for category 0, so the box can be enabled and filled only after this
    // call.
    FillUnitLists();
    controls_.set_enabled(category_list, false);
    controls_.set_enabled(units_box, true);
    controls_.set_text(units_box, formatted_number(imaginary_part, preferences_.answer_format));
    ShowTrigMode(controls_, preferences_.trig_mode);
    controls_.set_enabled(degrees_button, false);
    // The forced radians and the window position are kept at once.
    host_.save_data_files();
    controls_.set_text(units_group, imaginary_component_caption);
    controls_.set_text(answer_group, real_component_caption);
}

// Takes back the captions and enabled states of ShowComplexDisplay, but not the unit category it
// set to 0. The units box stays empty and disabled unless ConvertAnswer runs next.
void MainDialogController::ShowRealDisplay() {
    controls_.set_enabled(category_list, true);
    controls_.set_text(units_box, "");
    controls_.set_enabled(units_box, false);
    controls_.set_enabled(degrees_button, true);
    controls_.set_text(units_group, units_caption);
    controls_.set_text(answer_group, answer_caption);
}

// Converts the real part of the engine's last result in place. A second call without a new
// evaluation in between would convert the converted number again.
void MainDialogController::ConvertAnswer() {
    controls_.set_enabled(units_box, true);
    const double converted = ConvertUnits(unit_selection.category, unit_selection.from,
                                          unit_selection.to, engine.last_result.re);
    // Whatever reads the result next sees the converted value.
    engine.last_result.re = converted;
    controls_.set_text(units_box, formatted_number(converted, preferences_.answer_format));
}

void MainDialogController::StoreInHistory(const std::string& typed) {
    // A false result means nothing was stored, so the list must not get an entry either.
    if (!remember_expression(typed.c_str())) {
        return;
    }
    // The list shows the history as stored: on top the new entry, and position 200 gone
    // when the insertion made the history longer.
    controls_.insert_item(expression_box, 0, typed);
    // With a full history the list now has 201 items against a count of 200; below the limit the
    // two agree and nothing is removed.
    if (controls_.item_count(expression_box) > expression_history.count) {
        controls_.remove_item(expression_box, history_limit);
    }
    host_.data_changed();
}

// Rebuilds all that depends on the unit category, where 0 means no conversion. The two unit
// choices are looked up per category, so what OnUnitChosen stored for a category is selected again
// when it comes back.
void MainDialogController::FillUnitLists() {
    const int category = unit_selection.category;
    controls_.select_item(category_list, category);
    const bool active = category != 0;
    controls_.set_enabled(from_unit_list, active);
    controls_.set_enabled(to_unit_list, active);
    controls_.set_enabled(units_box, active);
    // The unconverted answer stays visible, greyed, beside its conversion.
    controls_.set_enabled(answer_box, !active);
    main_window_state.units_active = active;

    controls_.clear_items(from_unit_list);
    controls_.clear_items(to_unit_list);
    for (int unit = 0; unit < unit_count(category); ++unit) {
        controls_.add_item(from_unit_list, unit_name(category, unit));
        controls_.add_item(to_unit_list, unit_name(category, unit));
    }
    unit_selection.from = from_index(category);
    unit_selection.to = to_index(category);
    controls_.select_item(from_unit_list, unit_selection.from);
    controls_.select_item(to_unit_list, unit_selection.to);
}

void MainDialogController::OnUnitChosen(int id) {
    const int chosen = controls_.selected_item(id);
    if (chosen < 0) {
        return;
    }
    if (id == category_list) {
        unit_selection.category = chosen;
        FillUnitLists();
    } else if (id == from_unit_list) {
        unit_selection.from = chosen;
        set_from_index(unit_selection.category, chosen);
    } else {
        // OnSelectionChanged passes only the three unit lists, so this branch is the "to" list.
        unit_selection.to = chosen;
        set_to_index(unit_selection.category, chosen);
    }
    host_.data_changed();
    // Evaluating again gives ConvertAnswer a fresh result to start from, not the one the previous
    // conversion overwrote.
    OnCommand(equals_button);
}

}  // namespace numora
