// SPDX-License-Identifier: MIT
#include "ui/logic/linear_input_controller.h"

#include <algorithm>
#include <cstring>

#include "platform/message_boxes.h"
#include "solvers/input_error_status.h"
#include "solvers/linear_system_cells.h"
#include "ui/layouts/linear_system_dialogs.h"
#include "ui/layouts/window_texts.h"
#include "ui/logic/trig_mode_buttons.h"

namespace numora {
namespace {

// Moves cell texts between the window, the stored linear system and the solver. Controls and
// stored texts share one addressing by row and column, in which vector_b_column means {b}. Solve
// passes this object to solve_linear_system, which can fetch the typed texts through read_cell; a
// rejected cell is remembered in error_cell_, so that Debug can return the focus to it.
int cell_id(int row, int column) {
    return column == vector_b_column ? b_cell(row) : a_cell(row, column);
}

char* stored_cell(int row, int column) {
    return column == vector_b_column ? linear_system_cells.b[row]
                                     : linear_system_cells.a[row][column];
}

}  // namespace

void LinearInputController::Init() {
    ShowStoredCells();
    ShowTrigMode(controls_, preferences_.trig_mode);
    FocusCell({0, 0});
}

void LinearInputController::OnCommand(int id) {
    // A true result means the id has been dealt with as a trig mode button, so the switch is
    // skipped.
    if (SetTrigModeFrom(id, preferences_.trig_mode)) {
        return;
    }
    switch (id) {
        case linear_solve_button:
            Solve();
            break;
        case linear_debug_button:
            Debug();
            break;
        case linear_clear_button:
            ClearAll();
            break;
        case linear_help_button:
            host_.open_help_topic(linear_help_topic);
            break;
        case linear_done_button:
            host_.close_window(ok_command);
            break;
        case cancel_command:
            host_.close_window(cancel_command);
            break;
        default:
            break;
    }
}

void LinearInputController::OnCancelMode() {
    FocusCell({0, 0});
}

// The slot must hold cell_text_capacity bytes, the terminating null included. The return value is
// the full length of the text, not the copied one, so a result of cell_text_capacity or more tells
// the caller that the text was cut.
std::size_t LinearInputController::read_cell(int row, int column, char* slot) {
    const std::string text = controls_.text(cell_id(row, column));
    const std::size_t copied = std::min<std::size_t>(text.size(), cell_text_capacity - 1);
    std::memcpy(slot, text.data(), copied);
    slot[copied] = '\0';
    return text.size();
}

void LinearInputController::Solve() {
    LinearReport report =
        solve_linear_system(*this, n_, preferences_.trig_mode, preferences_.answer_format);
    if (report.outcome != LinearSolveOutcome::solved) {
        show_error_box(host_.window_id(), report.message, error_caption);
    }
    // Only a rejected system names a cell; other failures show their message and leave the focus
    // alone. The box comes first, so the cell has the focus once it is closed.
    if (report.outcome == LinearSolveOutcome::rejected) {
        error_cell_ = report.cell;
        FocusCell(error_cell_);
    }
    controls_.set_enabled(linear_debug_button, report.debug_enabled);
    if (report.outcome == LinearSolveOutcome::solved) {
        show_linear_results(results_, report, preferences_.answer_format);
    }
}

// Every stored cell, also those outside n; the visible ones then show empty.
void LinearInputController::ClearAll() {
    linear_system_cells = LinearSystemCells{};
    ShowStoredCells();
}

// Touches only the n_ by n_ block and the first n_ entries of {b}, the part this window displays.
void LinearInputController::ShowStoredCells() {
    for (int row = 0; row < n_; ++row) {
        for (int column = 0; column < n_; ++column) {
            controls_.set_text(a_cell(row, column), stored_cell(row, column));
        }
        controls_.set_text(b_cell(row), stored_cell(row, vector_b_column));
    }
}

void LinearInputController::Debug() {
    // The status is shared with the main window's evaluation; 0 means there is no failed input to
    // show.
    if (input_error_status == 0) {
        return;
    }
    host_.show_debug_view(debug_expression);
    FocusCell(error_cell_);
}

// Rows and columns count from 0 here, so {0, 0} is the cell (1, 1) of the window.
void LinearInputController::FocusCell(LinearErrorLocation cell) {
    controls_.focus(cell_id(cell.row, cell.column));
}

}  // namespace numora
