// SPDX-License-Identifier: MIT
#pragma once

#include "ui/logic/linear_input_controller.h"
#include "ui/windows/system_window.h"

namespace numora {

// "Solve [A]{x}={b}" for n unknowns, 2 to 6: the layout for n, its behaviour the
// LinearInputController's. Enter moves on to the next cell as Tab does; the results of a Solve
// open over it.
class LinearInputDialog final : public SystemWindow, private LinearResultsWindow {
    Q_OBJECT

  public:
    LinearInputDialog(QWidget* owner, int n, Preferences& preferences);

  protected:
    void on_command(int id) override;
    void on_cancel_mode() override { controller_.OnCancelMode(); }

  private:
    // LinearResultsWindow
    int show_results(const LinearResultTexts& texts, const LinearSolution& solution) override;

    LinearInputController controller_;
};

}  // namespace numora
