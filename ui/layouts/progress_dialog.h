// SPDX-License-Identifier: MIT
#pragma once

#include "ui/layouts/dialog_template.h"

namespace numora {

// Control numbers of the progress-and-cancel window; Cancel is the cancel command.
enum ProgressControl : int {
    progress_bar_control = 1003,
    progress_percentage = 1004,
};

// The window's title is the caption its caller names, so the template has none.
extern const DialogTemplate progress_layout;

}  // namespace numora
