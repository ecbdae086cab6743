// SPDX-License-Identifier: MIT
#pragma once

#include "ui/layouts/dialog_template.h"

namespace numora {

// Control numbers of the Debug view.
enum DebugControl : int {
    debug_expression_line = 1027,
    debug_caret_line = 1028,
    debug_description = 1029,
};

// Template 134 in the larger fixed-pitch font, 159 in the smaller one of the small-font option.
extern const DialogTemplate debug_dialog_layout;
extern const DialogTemplate debug_dialog_small_layout;

}  // namespace numora
