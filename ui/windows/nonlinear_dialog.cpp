// SPDX-License-Identifier: MIT
#include "ui/windows/nonlinear_dialog.h"

#include "ui/layouts/nonlinear_dialog.h"

namespace numora {

NonlinearDialog::NonlinearDialog(QWidget* owner, int n, Preferences& preferences)
    : SystemWindow(nonlinear_layout(n), owner, preferences),
      controller_(*this, *this, preferences, n) {
    // A screen reader says which row a field is on; the headings name only the columns.
    for (int row = 0; row < 6; ++row) {
        const QString number = QString::number(row + 1);
        set_accessible_name(equation_field(row), tr("Equation %1").arg(number));
        set_accessible_name(name_field(row), tr("Name of unknown %1").arg(number));
        set_accessible_name(guess_field(row), tr("Guess value %1").arg(number));
        set_accessible_name(result_field(row), tr("Result %1").arg(number));
    }
    controller_.Init();
}

void NonlinearDialog::on_command(int id) {
    if (id == nonlinear_tab_button) {
        focus_next_tab_stop();
        return;
    }
    controller_.OnCommand(id);
}

}  // namespace numora
