// SPDX-License-Identifier: MIT
#pragma once

#include "storage/preferences.h"
#include "ui/logic/dialog_controls.h"
#include "ui/logic/main_dialog_host.h"

namespace numora {

// What the main window does: its opening, every command and notification of its controls,
// and the evaluation behind "=". It talks to its controls and its window through the two
// interfaces, so the same code runs in the desktop program and in tests without a window. It
// reads and changes the program's preferences, and tells the host of every change.
class MainDialogController {
  public:
    MainDialogController(DialogControls& controls, MainDialogHost& host, Preferences& preferences)
        : controls_(controls), host_(host), preferences_(preferences) {}

    // The window's contents when it opens: unit lists, data files, variables, history,
    // trig buttons; then the focus on the expression box.
    void InitMainContents();

    // A button, a radio button or a function key; command 1012 is "=".
    void OnCommand(int id);
    // The user chose an entry of a unit list or a line of the variable list.
    void OnSelectionChanged(int id);

    // "=": evaluates the expression box and shows the answer, the conversion or the
    // imaginary part, the error state and the history.
    void EvaluateExpression();
    // Refills "Convert From" and "Convert To" for the current category.
    void FillUnitLists();
    // Refills the variable list from the variable table.
    void RefreshVariableList();

  private:
    void FocusExpression();
    void ShowRealDisplay();
    void ShowComplexDisplay(double imaginary_part);
    void ConvertAnswer();
    void StoreInHistory(const std::string& typed);
    void OnDeleteVariables();
    void OnEmptyHistory();
    void OnFormat();
    void OnUnitChosen(int id);

    DialogControls& controls_;
    MainDialogHost& host_;
    Preferences& preferences_;
};

}  // namespace numora
