// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "engine/text_chars.h"

namespace numora::cli {

// Comparisons of names as people type them: ASCII letters without regard to their case.

[[nodiscard]] inline bool starts_with_ignoring_case(std::string_view text, std::string_view start) {
    if (start.size() > text.size()) {
        return false;
    }
    for (std::size_t index = 0; index < start.size(); ++index) {
        if (lower_ascii(text[index]) != lower_ascii(start[index])) {
            return false;
        }
    }
    return true;
}

[[nodiscard]] inline bool same_ignoring_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && starts_with_ignoring_case(a, b);
}

}  // namespace numora::cli
