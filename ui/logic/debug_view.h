// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace numora {

// The three texts of the Debug view for a failed input.
struct DebugViewTexts {
    std::string expression_line;  // at most 61 characters of the input
    std::string caret_line;       // as long, '^' under the error position, blanks elsewhere
    std::string description;      // the message of the engine's error
};

// Builds the view from the engine's error code and position: an input shorter than 60
// characters shows from its start; a longer one from 50 characters before the error (or its
// start), so the caret never stands right of column 51. No position, no caret.
[[nodiscard]] DebugViewTexts BuildDebugView(const char* text);

}  // namespace numora
