// SPDX-License-Identifier: MIT
#pragma once

#include "solvers/linear_result_texts.h"
#include "ui/logic/dialog_controls.h"
#include "ui/logic/system_window_host.h"

namespace numora {

// What the linear results window does: it shows the six texts of a Solve, and "F&mt" closes
// it with results_new_format once the answer format dialog has closed, however that closed,
// so the texts are built again in the new format.
class LinearResultsController {
  public:
    LinearResultsController(DialogControls& controls, SystemWindowHost& host)
        : controls_(controls), host_(host) {}

    void Init(const LinearResultTexts& texts);
    void OnCommand(int id);

  private:
    DialogControls& controls_;
    SystemWindowHost& host_;
};

}  // namespace numora
