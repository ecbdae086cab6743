// SPDX-License-Identifier: MIT
#pragma once

#include "engine/trig_mode.h"
#include "ui/logic/dialog_controls.h"

namespace numora {

// The "Trig. Mode" radio buttons, degrees_button and radians_button, of every window that has
// them: they show and set the trig mode of the preferences.

// Checks the button of the mode and clears the other.
void ShowTrigMode(DialogControls& controls, TrigMode mode);
// A click on either button sets the mode at once; returns false for any other command.
bool SetTrigModeFrom(int command, TrigMode& mode);

}  // namespace numora
