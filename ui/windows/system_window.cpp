// SPDX-License-Identifier: MIT
#include "ui/windows/system_window.h"

#include "ui/help/help.h"
#include "ui/windows/answer_format_dialog.h"
#include "ui/windows/debug_dialog.h"
#include "ui/windows/linear_input_dialog.h"
#include "ui/windows/nonlinear_dialog.h"

namespace numora {

WindowId SystemWindow::window_id() const {
    return window_id_of(const_cast<SystemWindow*>(this));
}

void SystemWindow::open_help_topic(int topic) {
    OpenHelpTopic(topic);
}

void SystemWindow::open_answer_format() {
    AnswerFormatDialog(this, preferences_, false);
}

void SystemWindow::show_debug_view(const char* text) {
    ShowDebugView(this, text, preferences_.small_font);
}

// The input windows open over the chooser's owner, the main window: the chooser has closed.
void SystemWindow::open_linear_input(int n) {
    LinearInputDialog dialog(parentWidget(), n, preferences_);
    dialog.exec();
}

void SystemWindow::open_nonlinear_input(int n) {
    NonlinearDialog dialog(parentWidget(), n, preferences_);
    dialog.exec();
}

}  // namespace numora
