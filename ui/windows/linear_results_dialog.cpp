// SPDX-License-Identifier: MIT
#include "ui/windows/linear_results_dialog.h"

#include "ui/layouts/linear_system_dialogs.h"

namespace numora {

// Opens the results window in its one layout and has the controller fill it in the constructor, so
// the texts are in place before exec shows it.
LinearResultsDialog::LinearResultsDialog(QWidget* owner, const LinearResultTexts& texts,
                                         Preferences& preferences)
    : SystemWindow(linear_results_layout, owner, preferences), controller_(*this, *this) {
    controller_.Init(texts);
}

}  // namespace numora
