// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace numora::cli {

// A double with 17 significant digits, so it reads back to the same bits; a non-finite value
// becomes the string "inf", "-inf" or "nan". Independent of the locale.
[[nodiscard]] std::string json_number(double value);

// A JSON string literal, quotes included, escaped as JSON requires.
[[nodiscard]] std::string json_string(std::string_view text);

}  // namespace numora::cli
