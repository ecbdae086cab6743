// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace numora {

// The text of one settings key's file (see settings_store.h for the layout).

struct SettingsEntry {
    enum class Kind { string, number, unreadable };
    std::string name;
    Kind kind = Kind::unreadable;
    std::string text;  // the string; for an unreadable value, what stood after '='
    std::uint32_t number = 0;
};

// Every line with a valid name and '=' becomes an entry, in file order; other lines are left
// out. CRs at the ends of a line, and a UTF-8 byte-order mark before the first, are ignored.
[[nodiscard]] std::vector<SettingsEntry> parse_settings_text(std::string_view text);

// The file text for the entries, each on a line of its own after a comment line.
[[nodiscard]] std::string format_settings_text(const std::vector<SettingsEntry>& entries);

[[nodiscard]] bool is_valid_value_name(std::string_view name);
[[nodiscard]] bool is_valid_key_part(std::string_view part);

// Value names compare without regard to the letter case of A to Z, as the registry's do.
[[nodiscard]] bool same_value_name(std::string_view a, std::string_view b);

}  // namespace numora
