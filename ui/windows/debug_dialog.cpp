// SPDX-License-Identifier: MIT
#include "ui/windows/debug_dialog.h"

#include "solvers/input_error_status.h"
#include "ui/layouts/debug_dialog.h"
#include "ui/logic/debug_view.h"
#include "ui/toolkit/template_dialog.h"

namespace numora {

// Shows the last input error in a modal dialog built anew for each call. The solvers'
// input_error_status decides first: at 0 no dialog is made and the result is false; otherwise the
// three texts are set before exec shows them.
bool ShowDebugView(QWidget* owner, const char* text, bool small_font) {
    if (input_error_status == 0) {
        return false;
    }
    const DebugViewTexts view = BuildDebugView(text);
    TemplateDialog dialog(small_font ? debug_dialog_small_layout : debug_dialog_layout, owner);
    dialog.set_text(debug_expression_line, view.expression_line);
    dialog.set_text(debug_caret_line, view.caret_line);
    dialog.set_text(debug_description, view.description);
    dialog.exec();
    return true;
}

}  // namespace numora
