// SPDX-License-Identifier: MIT
#pragma once

#include "solvers/linear_result_texts.h"
#include "ui/logic/linear_results_controller.h"
#include "ui/windows/system_window.h"

namespace numora {

// "Solution of [A]{x}={b}": the six texts of a linear Solve in the fixed-pitch font. Its exec
// returns results_new_format when the user asked for another answer format.
class LinearResultsDialog final : public SystemWindow {
    Q_OBJECT

  public:
    LinearResultsDialog(QWidget* owner, const LinearResultTexts& texts, Preferences& preferences);

  protected:
    void on_command(int id) override { controller_.OnCommand(id); }

  private:
    LinearResultsController controller_;
};

}  // namespace numora
