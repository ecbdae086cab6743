// SPDX-License-Identifier: MIT
#pragma once

#include "storage/preferences.h"
#include "ui/logic/dialog_controls.h"
#include "ui/logic/system_window_host.h"

namespace numora {

// What the system chooser does: its list sets the preferences' number of unknowns the moment it
// changes, so a new number stays even when the chooser is cancelled; Linear and Nonlinear close
// the chooser and open their window for that number.
class SystemChooserController {
  public:
    SystemChooserController(DialogControls& controls, SystemWindowHost& host,
                            Preferences& preferences)
        : controls_(controls), host_(host), preferences_(preferences) {}

    // Selects the stored number of unknowns.
    void Init();
    void OnCommand(int id);
    void OnSelectionChanged(int id);

  private:
    DialogControls& controls_;
    SystemWindowHost& host_;
    Preferences& preferences_;
};

}  // namespace numora
