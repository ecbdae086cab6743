// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "ui/layouts/dialog_template.h"

namespace numora {

// A confirmation (153 or 154) over the owner; true when the user chose OK.
[[nodiscard]] bool ConfirmDialog(QWidget* owner, const DialogTemplate& layout);

// The About box over the owner.
void AboutDialog(QWidget* owner);

}  // namespace numora
