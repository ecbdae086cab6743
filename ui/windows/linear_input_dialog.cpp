// SPDX-License-Identifier: MIT
#include "ui/windows/linear_input_dialog.h"

#include "ui/layouts/linear_system_dialogs.h"
#include "ui/windows/linear_results_dialog.h"

namespace numora {

// Connects the input window for a linear system to its controller, which gets the window itself in
// three roles and the number of unknowns. Commands go to the controller, and it calls back through
// show_results when a solution is to be shown.
LinearInputDialog::LinearInputDialog(QWidget* owner, int n, Preferences& preferences)
    : SystemWindow(linear_input_layout(n), owner, preferences),
      controller_(*this, *this, *this, preferences, n) {
    // A screen reader says where a cell stands; the grid has no caption for each.
    for (int row = 0; row < 6; ++row) {
        // The loops cover six rows and columns whatever n is. Cells count from 0 and spoken names
        // from 1, so a_cell(0, 2) is read as row 1, column 3.
        for (int column = 0; column < 6; ++column) {
            set_accessible_name(a_cell(row, column),
                                tr("[A] row %1, column %2").arg(row + 1).arg(column + 1));
        }
        set_accessible_name(b_cell(row), tr("{b} row %1").arg(row + 1));
    }
    controller_.Init();
}

void LinearInputDialog::on_command(int id) {
    // Moving the focus is the window's own work, so this command never reaches the controller.
    if (id == linear_tab_button) {
        focus_next_tab_stop();
        return;
    }
    controller_.OnCommand(id);
}

int LinearInputDialog::show_results(const LinearResultTexts& texts, const LinearSolution&) {
    LinearResultsDialog results(this, texts, preferences_);
    // The code that exec returns goes back to the controller, which can tell from it how the
    // results were closed.
    return results.exec();
}

}  // namespace numora
