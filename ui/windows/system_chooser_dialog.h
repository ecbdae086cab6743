// SPDX-License-Identifier: MIT
#pragma once

#include "ui/logic/system_chooser_controller.h"
#include "ui/windows/system_window.h"

namespace numora {

// "Solving a System of Equations": the number of unknowns and the kind of solution. Linear and
// Nonlinear close it and open their window over the owner, and return when that one closes.
class SystemChooserDialog final : public SystemWindow {
    Q_OBJECT

  public:
    SystemChooserDialog(QWidget* owner, Preferences& preferences);

  protected:
    void on_command(int id) override { controller_.OnCommand(id); }
    void on_selection_changed(int id) override { controller_.OnSelectionChanged(id); }

  private:
    SystemChooserController controller_;
};

}  // namespace numora
