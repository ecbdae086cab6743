// SPDX-License-Identifier: MIT
#pragma once

#include "storage/preferences.h"

namespace numora::cli {

// eval at a terminal: reads lines through the line editor and answers each, until Ctrl-D.
// Ctrl-C drops the line being typed, or cancels a running integ or root, whose line then fails
// with its "manually canceled" error; either way the next prompt follows. Returns exit_ok, or
// exit_failure when a line failed.
[[nodiscard]] int run_interactive_eval(bool json, Preferences& preferences);

}  // namespace numora::cli
