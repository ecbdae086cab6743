// SPDX-License-Identifier: MIT
#pragma once

#include "storage/preferences.h"
#include "ui/logic/dialog_controls.h"

namespace numora {

// What the answer format dialog does: every change goes straight into the preferences' answer
// format and small-font option, so closing it in any way keeps what was chosen; its opener
// tells the data saver.
class AnswerFormatController {
  public:
    // "Small Font" can be changed only when the main window opened the dialog.
    AnswerFormatController(DialogControls& controls, Preferences& preferences,
                           bool small_font_offered)
        : controls_(controls), preferences_(preferences), small_font_offered_(small_font_offered) {}

    void Init();
    void OnCommand(int id);
    void OnSelectionChanged(int id);

  private:
    DialogControls& controls_;
    Preferences& preferences_;
    bool small_font_offered_;
};

}  // namespace numora
