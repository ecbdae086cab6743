// SPDX-License-Identifier: MIT
#include "ui/windows/small_dialogs.h"

#include "ui/layouts/message_dialogs.h"
#include "ui/toolkit/template_dialog.h"

namespace numora {

// Runs two modal dialogs built from layout templates; a confirmation counts only when exec()
// returns ok_command, and other results read as false.
bool ConfirmDialog(QWidget* owner, const DialogTemplate& layout) {
    TemplateDialog dialog(layout, owner);
    return dialog.exec() == ok_command;
}

void AboutDialog(QWidget* owner) {
    TemplateDialog dialog(about_layout, owner);
    dialog.exec();
}

}  // namespace numora
