// SPDX-License-Identifier: MIT
#pragma once

#include "storage/preferences.h"

namespace numora::cli {

// The options that every computing subcommand shares.
struct CommonOptions {
    TrigMode trig_mode = TrigMode::degrees;
    int precision = 15;
    bool e_format = false;
    bool json = false;
};

// numora-cli's own preferences: the options' trig mode and answer format.
[[nodiscard]] Preferences preferences_from(const CommonOptions& options);

}  // namespace numora::cli
