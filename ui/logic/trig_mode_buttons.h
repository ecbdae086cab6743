#pragma once

#include "ui/logic/dialog_controls.h"

namespace numora {

// The "Trig. Mode" radio buttons, degrees_button and radians_button, of every window that has
// them: they show and set the one process-wide trig mode.

// Checks the button of the current trig mode and clears the other.
void ShowTrigMode(DialogControls& controls);
// A click on either button sets the trig mode at once; returns false for any other command.
bool SetTrigModeFrom(int command);

}  // namespace numora
