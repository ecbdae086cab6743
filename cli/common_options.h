#pragma once

#include "engine/engine_state.h"

namespace numora::cli {

// The options that every computing subcommand shares.
struct CommonOptions {
    TrigMode trig_mode = TrigMode::degrees;
    int precision = 15;
    bool e_format = false;
    bool json = false;
};

// Puts the options into the engine's trig mode and the answer format.
void apply_common_options(const CommonOptions& options);

}  // namespace numora::cli
