// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "storage/preferences.h"

namespace numora::cli {

// Evaluates one line of eval and prints its answer on a line of its own, flushed at once: the
// answer text, an empty line for a line with nothing to evaluate, or the error (see
// engine_error_output.h); with json one object. Returns false when the line failed. A complex
// answer leaves the preferences in radians for the lines after it, as in the main window.
bool evaluate_and_print(std::string_view line, bool json, Preferences& preferences);

}  // namespace numora::cli
