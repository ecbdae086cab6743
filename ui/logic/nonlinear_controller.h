// SPDX-License-Identifier: MIT
#pragma once

#include "solvers/nonlinear_solve.h"
#include "storage/preferences.h"
#include "ui/logic/dialog_controls.h"
#include "ui/logic/system_window_host.h"

namespace numora {

// What the nonlinear-system window for n equations does: it shows the stored texts of its n
// rows, solves them under the progress window, and shows the outcome: the results, or the
// error box, empty results and the focus on the field to blame. The texts a Solve reads stay
// stored, so the window shows them again when it next opens.
class NonlinearController final : public NonlinearSystemFields {
  public:
    NonlinearController(DialogControls& controls, SystemWindowHost& host, Preferences& preferences,
                        int n)
        : controls_(controls), host_(host), preferences_(preferences), n_(n) {}

    // The stored texts, the trig mode and the focus on the first equation.
    void Init();
    void OnCommand(int id);

    // NonlinearSystemFields
    std::size_t read_field(NonlinearField kind, int row, char* out, std::size_t capacity) override;
    [[nodiscard]] WindowId owner() const override { return host_.window_id(); }

  private:
    void Solve();
    void ShowOutcome();
    void ClearResults();
    void ClearAll();
    void ShowStoredTexts();
    void Debug();
    void FocusReportedField();

    DialogControls& controls_;
    SystemWindowHost& host_;
    Preferences& preferences_;
    int n_;
    NonlinearReport last_report_;  // of the last Solve, for the Debug command
};

}  // namespace numora
