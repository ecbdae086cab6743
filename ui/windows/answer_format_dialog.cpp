// SPDX-License-Identifier: MIT
#include "ui/windows/answer_format_dialog.h"

#include "ui/layouts/answer_format_dialog.h"
#include "ui/logic/answer_format_controller.h"
#include "ui/toolkit/template_dialog.h"

namespace numora {
namespace {

// Runs the answer format dialog modally over its owner. The window passes commands and selection
// changes to its controller, which holds the caller's preferences; exec keeps the caller waiting
// until the dialog has closed.
class AnswerFormatWindow final : public TemplateDialog {
  public:
    AnswerFormatWindow(QWidget* owner, Preferences& preferences, bool small_font_offered)
        : TemplateDialog(answer_format_layout, owner),
          controller_(*this, preferences, small_font_offered) {
        // Called in the body, when the base class has been constructed from the layout and the
        // controller exists.
        controller_.Init();
    }

  protected:
    void on_command(int id) override {
        // The controller acts on the command before the base class gives it its own handling.
        controller_.OnCommand(id);
        TemplateDialog::on_command(id);
    }
    void on_selection_changed(int id) override { controller_.OnSelectionChanged(id); }

  private:
    AnswerFormatController controller_;
};

}  // namespace

void AnswerFormatDialog(QWidget* owner, Preferences& preferences, bool small_font_offered) {
    AnswerFormatWindow dialog(owner, preferences, small_font_offered);
    dialog.exec();
}

}  // namespace numora
