// SPDX-License-Identifier: MIT
#include "ui/logic/nonlinear_controller.h"

#include <algorithm>
#include <cstring>

#include "platform/message_boxes.h"
#include "solvers/linear_solve.h"
#include "solvers/nonlinear_system_texts.h"
#include "ui/layouts/nonlinear_dialog.h"
#include "ui/layouts/window_texts.h"
#include "ui/logic/trig_mode_buttons.h"

namespace numora {
namespace {

// Runs the window for a system of n equations. A command enters at OnCommand; for a solve, the
// solver pulls the typed texts through read_field and hands back a report, which decides what the
// controls show. That report is kept in last_report_, so Solve must store it before ShowOutcome
// runs, and the Debug command and the focus refer to the same report later. Rows count from 0, and
// a field is addressed by its kind and row until this mapping turns it into a control id.
int field_id(NonlinearField kind, int row) {
    switch (kind) {
        case NonlinearField::unknown_name:
            return name_field(row);
        case NonlinearField::guess:
            return guess_field(row);
        case NonlinearField::equation:
        // The kind all has no control of its own, so it shares the row's equation box.
        case NonlinearField::all:
            break;
    }
    return equation_field(row);
}

}  // namespace

void NonlinearController::Init() {
    ShowStoredTexts();
    ShowTrigMode(controls_, preferences_.trig_mode);
    controls_.focus(equation_field(0));
}

void NonlinearController::OnCommand(int id) {
    // True means the id is used up. Nothing is solved again, so the results on show stay until the
    // next Solve.
    if (SetTrigModeFrom(id, preferences_.trig_mode)) {
        return;
    }
    switch (id) {
        case nonlinear_solve_button:
            Solve();
            break;
        case nonlinear_debug_button:
            Debug();
            break;
        case nonlinear_clear_button:
            ClearAll();
            break;
        case format_button:
            host_.open_answer_format();
            // The solver delivers results as finished text in the answer format, so a new format
            // can only be shown by solving again.
            ClearResults();
            Solve();
            break;
        case nonlinear_help_button:
            host_.open_help_topic(nonlinear_help_topic);
            break;
        case nonlinear_done_button:
        case cancel_command:
            host_.close_window(cancel_command);
            break;
        default:
            break;
    }
}

// Returns the full length of the text, not the length copied, so the caller can tell that it was
// cut. With capacity 8, a text of 10 characters gives 7 characters and the terminator, and returns
// 10. The capacity must be at least 1, because capacity - 1 would wrap around at 0.
std::size_t NonlinearController::read_field(NonlinearField kind, int row, char* out,
                                            std::size_t capacity) {
    const std::string text = controls_.text(field_id(kind, row));
    const std::size_t copied = std::min(text.size(), capacity - 1);
    std::memcpy(out, text.data(), copied);
    out[copied] = '\0';
    return text.size();
}

void NonlinearController::Solve() {
    last_report_ =
        solve_nonlinear_system(*this, n_, preferences_.trig_mode, preferences_.answer_format);
    ShowOutcome();
}

void NonlinearController::ShowOutcome() {
    const NonlinearReport& report = last_report_;
    if (report.status == NonlinearStatus::none) {
        for (int row = 0; row < n_; ++row) {
            controls_.set_text(result_field(row), report.results[row]);
        }
    } else {
        // An empty message skips only the box; the results are still emptied and the focus still
        // moves.
        if (report.message[0] != '\0') {
            show_error_box(host_.window_id(), report.message, error_caption);
        }
        ClearResults();
        FocusReportedField();
    }
    controls_.set_enabled(nonlinear_debug_button, report.debug_enabled);
}

void NonlinearController::ClearResults() {
    for (int row = 0; row < 6; ++row) {
        controls_.set_text(result_field(row), "");
    }
}

// The inputs of all six rows, also those beyond n; the results stay.
void NonlinearController::ClearAll() {
    for (NonlinearSystemRow& row : nonlinear_system_texts.rows) {
        row = NonlinearSystemRow{};
    }
    ShowStoredTexts();
}

void NonlinearController::ShowStoredTexts() {
    for (int row = 0; row < n_; ++row) {
        const NonlinearSystemRow& stored = nonlinear_system_texts.rows[row];
        controls_.set_text(equation_field(row), stored.equation);
        controls_.set_text(name_field(row), stored.unknown_name);
        controls_.set_text(guess_field(row), stored.guess);
    }
}

void NonlinearController::Debug() {
    if (last_report_.status == NonlinearStatus::none) {
        return;
    }
    host_.show_debug_view(reported_field_text(last_report_));
    FocusReportedField();
}

void NonlinearController::FocusReportedField() {
    controls_.focus(field_id(field_to_focus(last_report_), last_report_.row));
}

}  // namespace numora
