// SPDX-License-Identifier: MIT
#pragma once

#include "platform/platform.h"

namespace numora {

// Beeps, then shows a modal error box. The message is cut to 299 characters, the caption to 95.
void show_error_box(WindowId owner, const char* message, const char* caption);

// Beeps, shows the message (cut to 265 characters) followed by "  This program will now
// terminate!" under the caption "Fatal Error!", and ends the process with exit code 1.
[[noreturn]] void show_fatal_error(WindowId owner, const char* message);

}  // namespace numora
