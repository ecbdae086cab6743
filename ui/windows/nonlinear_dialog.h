// SPDX-License-Identifier: MIT
#pragma once

#include "ui/logic/nonlinear_controller.h"
#include "ui/windows/system_window.h"

namespace numora {

// "Solve n Equations with n Unknowns", n 2 to 6: the layout for n, its behaviour the
// NonlinearController's. Enter moves on to the next field as Tab does. While a Solve
// iterates, the progress window centres on it and keeps it disabled.
class NonlinearDialog final : public SystemWindow {
    Q_OBJECT

  public:
    NonlinearDialog(QWidget* owner, int n, Preferences& preferences);

  protected:
    void on_command(int id) override;

  private:
    NonlinearController controller_;
};

}  // namespace numora
