// SPDX-License-Identifier: MIT
#pragma once

#include "ui/logic/base_converter_controller.h"
#include "ui/toolkit/template_dialog.h"

namespace numora {

// The base converter, in the 8-point layout when small_font is set; its behaviour is the
// BaseConverterController's. Each opening starts with four empty fields.
class BaseConverterDialog final : public TemplateDialog {
    Q_OBJECT

  public:
    BaseConverterDialog(QWidget* owner, bool small_font);

    [[nodiscard]] std::int32_t source_field() const { return controller_.source_field(); }

  protected:
    void on_command(int id) override;
    void on_text_changed(int id) override { controller_.OnTextChanged(id); }

  private:
    BaseConverterController controller_;
};

}  // namespace numora
