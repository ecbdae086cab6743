// SPDX-License-Identifier: MIT
#pragma once

#include "solvers/linear_solve.h"
#include "storage/preferences.h"
#include "ui/logic/dialog_controls.h"
#include "ui/logic/system_window_host.h"

namespace numora {

// What the linear-system input window for n unknowns does: it shows the stored cells of its
// n x n block and of {b}, solves them, and shows the outcome: the error box and the rejected
// cell focused, or the results window. Only Solve and Clear All write the stored cells, so
// what is typed and not solved is dropped when the window closes.
class LinearInputController final : public LinearSystemWindow {
  public:
    LinearInputController(DialogControls& controls, SystemWindowHost& host,
                          LinearResultsWindow& results, Preferences& preferences, int n)
        : controls_(controls), host_(host), results_(results), preferences_(preferences), n_(n) {}

    // The stored texts, the trig mode and the focus on cell (1, 1).
    void Init();
    void OnCommand(int id);
    // Another window came up over this one: the focus goes back to cell (1, 1).
    void OnCancelMode();

    // LinearSystemWindow
    std::size_t read_cell(int row, int column, char* slot) override;

  private:
    void Solve();
    void ClearAll();
    void ShowStoredCells();
    void Debug();
    void FocusCell(LinearErrorLocation cell);

    DialogControls& controls_;
    SystemWindowHost& host_;
    LinearResultsWindow& results_;
    Preferences& preferences_;
    int n_;
    LinearErrorLocation error_cell_;  // of the last rejected Solve, for the Debug command
};

}  // namespace numora
