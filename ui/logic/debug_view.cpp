// SPDX-License-Identifier: MIT
#include "ui/logic/debug_view.h"

#include <cstring>

#include "engine/engine_state.h"

namespace numora {

// Cuts a stretch of the failed input around the engine's error position and builds the caret line
// in step with it.
DebugViewTexts BuildDebugView(const char* text) {
    constexpr std::size_t shown_characters = 61;
    DebugViewTexts view;
    const ErrorReport error = error_report();
    const long position = error.position;
    const long length = static_cast<long>(std::strlen(text));
    for (long i = 0; i < length && view.expression_line.size() < shown_characters; ++i) {
        // With position 80 in 200 characters, i runs from 30 to 90 and the caret lands at index
        // 50.
        if (i > position - 51 || length < 60) {
            view.expression_line += text[i];
            view.caret_line += i == position ? '^' : ' ';
        }
    }
    view.description = error.message;
    return view;
}

}  // namespace numora
