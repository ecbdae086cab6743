// SPDX-License-Identifier: MIT
#pragma once

#include "ui/layouts/dialog_template.h"

namespace numora {

// Control numbers of the system chooser; "&Cancel" is the cancel command.
enum SystemChooserControl : int {
    unknown_count_list = 1093,  // "2" to "6"; entry k stands for k + 2 unknowns
    linear_button = 1090,
    nonlinear_button = 1091,
    chooser_help_button = 1108,
};

inline constexpr int systems_help_topic = 300;

extern const DialogTemplate system_chooser_layout;

}  // namespace numora
