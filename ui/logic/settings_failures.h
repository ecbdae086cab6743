#pragma once

#include "storage/stored_settings.h"

namespace numora {

// What the desktop program shows when the settings key fails it, and whether it goes on. Every
// failure but user_preferences_not_stored is fatal: after its boxes the process ends with exit
// code 1. A failure to store the per-user "Pref" only shows "Registry Dammage Error". Nothing
// happens for SettingsFailure::none.
void ShowSettingsFailure(SettingsFailure failure);

}  // namespace numora
