// SPDX-License-Identifier: MIT
#pragma once

#include "ui/layouts/dialog_template.h"

namespace numora {

// The two OK/Cancel confirmations: 153 before deleting the variables, 154 before emptying
// the expression history.
extern const DialogTemplate confirm_delete_variables_layout;
extern const DialogTemplate confirm_empty_history_layout;

// Template 158.
extern const DialogTemplate about_layout;

}  // namespace numora
