#include "ui/windows/linear_input_dialog.h"

#include "ui/layouts/linear_system_dialogs.h"
#include "ui/windows/linear_results_dialog.h"

namespace numora {

LinearInputDialog::LinearInputDialog(QWidget* owner, int n)
    : SystemWindow(linear_input_layout(n), owner), controller_(*this, *this, *this, n) {
    controller_.Init();
}

void LinearInputDialog::on_command(int id) {
    if (id == linear_tab_button) {
        focus_next_tab_stop();
        return;
    }
    controller_.OnCommand(id);
}

int LinearInputDialog::show_results(const LinearResultTexts& texts, const LinearSolution&) {
    LinearResultsDialog results(this, texts);
    return results.exec();
}

}  // namespace numora
