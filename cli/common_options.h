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

enum class OptionMatch { matched, not_common, invalid };

// Reads the common option at argv[index], advancing index past its value when it takes one.
// On OptionMatch::invalid a message has been written to standard error.
[[nodiscard]] OptionMatch parse_common_option(int argc, char** argv, int& index,
                                              CommonOptions& options);

// numora-cli's own preferences: the options' trig mode and answer format.
[[nodiscard]] Preferences preferences_from(const CommonOptions& options);

}  // namespace numora::cli
