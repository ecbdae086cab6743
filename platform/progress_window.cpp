// SPDX-License-Identifier: MIT
#include "platform/progress_window.h"

#include <charconv>

namespace numora {

void format_progress_percentage(int position, char (&text)[16]) {
    // The bar's range is 0..100, so the percentage is the position itself.
    const int shown = position == 100 ? position : position % 100;
    char* end = std::to_chars(text, text + sizeof text - 2, shown).ptr;
    *end++ = '%';
    *end = '\0';
}

}  // namespace numora
