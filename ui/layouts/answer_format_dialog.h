// SPDX-License-Identifier: MIT
#pragma once

#include "ui/layouts/dialog_template.h"

namespace numora {

// Control numbers of the answer format dialog.
enum AnswerFormatControl : int {
    precision_list = 1000,  // "1" to "15"; entry k - 1 stands for precision k
    e_format_button = 1015,
    small_font_box = 1147,
};

// Template 131.
extern const DialogTemplate answer_format_layout;

}  // namespace numora
