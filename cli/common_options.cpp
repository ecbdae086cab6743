// SPDX-License-Identifier: MIT
#include "cli/common_options.h"

namespace numora::cli {

// Copies trig mode, precision and exponential form into otherwise default preferences; json is
// left out, being no part of the answer format.
Preferences preferences_from(const CommonOptions& options) {
    Preferences preferences;
    preferences.trig_mode = options.trig_mode;
    preferences.answer_format.precision = options.precision;
    preferences.answer_format.e_format = options.e_format;
    return preferences;
}

}  // namespace numora::cli
