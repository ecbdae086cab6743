// SPDX-License-Identifier: MIT
#include "ui/logic/trig_mode_buttons.h"

#include "ui/layouts/shared_controls.h"

namespace numora {

// Translates between the trig mode and its two radio buttons: a mode other than degrees shows as
// radians, and a command from neither button leaves the caller's mode untouched.
void ShowTrigMode(DialogControls& controls, TrigMode mode) {
    const bool degrees = mode == TrigMode::degrees;
    controls.set_checked(degrees_button, degrees);
    controls.set_checked(radians_button, !degrees);
}

bool SetTrigModeFrom(int command, TrigMode& mode) {
    if (command != degrees_button && command != radians_button) {
        return false;
    }
    mode = command == degrees_button ? TrigMode::degrees : TrigMode::radians;
    return true;
}

}  // namespace numora
