// SPDX-License-Identifier: MIT
#include "ui/windows/system_chooser_dialog.h"

#include "ui/layouts/system_chooser_dialog.h"

namespace numora {

// Builds the chooser window from its layout, hands it to the controller, and calls Init() once
// both exist.
SystemChooserDialog::SystemChooserDialog(QWidget* owner, Preferences& preferences)
    : SystemWindow(system_chooser_layout, owner, preferences),
      controller_(*this, *this, preferences) {
    controller_.Init();
}

}  // namespace numora
