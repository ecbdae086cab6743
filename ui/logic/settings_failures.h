// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "storage/stored_settings.h"

namespace numora {

// What the desktop program shows when the settings key fails it, and whether it goes on. Every
// failure but user_preferences_not_stored is fatal: after its boxes the process ends with exit
// code 1. The per-user key's boxes name its file and, where a write failed, the reason. A
// failure to store the per-user key only shows what preferences_not_saved_text says. Nothing
// happens for SettingsFailure::none.
void ShowSettingsFailure(const SettingsOutcome& outcome);

// "The preferences cannot be saved in <folder>: <reason>." for user_preferences_not_stored.
[[nodiscard]] std::string preferences_not_saved_text(const SettingsOutcome& outcome);

}  // namespace numora
