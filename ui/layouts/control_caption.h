// SPDX-License-Identifier: MIT
#pragma once

#include "ui/layouts/dialog_template.h"

namespace numora {

// The caption that names a control without a text of its own (an edit, a list, a progress
// bar) for a screen reader: a label just before it on its line, else one just after it, else
// one just above it, else the smallest group box around it. Only labels with a letter count,
// so the "=" before an answer box leaves the name to its group. nullptr when nothing names it.
[[nodiscard]] const ControlTemplate* caption_of(const DialogTemplate& layout,
                                                const ControlTemplate& control);

}  // namespace numora
