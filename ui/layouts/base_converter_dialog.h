// SPDX-License-Identifier: MIT
#pragma once

#include "ui/layouts/dialog_template.h"

namespace numora {

// Control numbers of the base converter; "Done" is the cancel command.
enum BaseConverterControl : int {
    decimal_field = 1020,
    hexadecimal_field = 1021,
    octal_field = 1022,
    binary_field = 1023,
    convert_button = 1024,  // "="
};

// Template 133 in the 10-point font, 160 in the 8-point font of the small-font option.
extern const DialogTemplate base_converter_layout;
extern const DialogTemplate base_converter_small_layout;

}  // namespace numora
