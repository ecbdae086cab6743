// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numora::cli {

// What Tab does at an interactive eval.
struct Completion {
    std::string insert;                // the text to insert at the cursor; may be empty
    std::vector<std::string> choices;  // when several names fit and nothing more can be added
};

// Completes the name that ends `before`, the text before the cursor, with the names that start
// with it without regard to letter case: the functions (with their '('), the constants PI and e
// and the defined variables, as far as all of them agree. A name right after '@' (the
// iteration variable) or a digit (a number's exponent) is not completed.
[[nodiscard]] Completion complete_name(std::string_view before);

}  // namespace numora::cli
