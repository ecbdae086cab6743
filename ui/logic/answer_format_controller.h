#pragma once

#include "ui/logic/dialog_controls.h"

namespace numora {

// What the answer format dialog does: every change goes straight into the answer format,
// so closing it in any way keeps what was chosen.
class AnswerFormatController {
  public:
    // "Small Font" can be changed only when the main window opened the dialog.
    AnswerFormatController(DialogControls& controls, bool small_font_offered)
        : controls_(controls), small_font_offered_(small_font_offered) {}

    void Init();
    void OnCommand(int id);
    void OnSelectionChanged(int id);

  private:
    DialogControls& controls_;
    bool small_font_offered_;
};

}  // namespace numora
