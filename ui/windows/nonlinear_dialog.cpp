#include "ui/windows/nonlinear_dialog.h"

#include "ui/layouts/nonlinear_dialog.h"

namespace numora {

NonlinearDialog::NonlinearDialog(QWidget* owner, int n)
    : SystemWindow(nonlinear_layout(n), owner), controller_(*this, *this, n) {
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
