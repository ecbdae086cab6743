#include "ui/logic/trig_mode_buttons.h"

#include "engine/engine_state.h"
#include "ui/layouts/shared_controls.h"

namespace numora {

void ShowTrigMode(DialogControls& controls) {
    const bool degrees = engine.trig_mode == TrigMode::degrees;
    controls.set_checked(degrees_button, degrees);
    controls.set_checked(radians_button, !degrees);
}

bool SetTrigModeFrom(int command) {
    if (command != degrees_button && command != radians_button) {
        return false;
    }
    engine.trig_mode = command == degrees_button ? TrigMode::degrees : TrigMode::radians;
    return true;
}

}  // namespace numora
