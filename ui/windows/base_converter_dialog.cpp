// SPDX-License-Identifier: MIT
#include "ui/windows/base_converter_dialog.h"

#include "ui/layouts/base_converter_dialog.h"

namespace numora {

// Picks the layout for the font option and passes each command first to the controller, then to
// the base class for its own handling.
BaseConverterDialog::BaseConverterDialog(QWidget* owner, bool small_font)
    : TemplateDialog(small_font ? base_converter_small_layout : base_converter_layout, owner),
      controller_(*this) {}

void BaseConverterDialog::on_command(int id) {
    controller_.OnCommand(id);
    TemplateDialog::on_command(id);
}

}  // namespace numora
