#pragma once

// Character tests of the expression language, ASCII only and independent of the locale.

namespace numora {

[[nodiscard]] constexpr char lower_ascii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

[[nodiscard]] constexpr bool is_ascii_digit(char c) {
    return c >= '0' && c <= '9';
}

[[nodiscard]] constexpr bool is_ascii_letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Letters, digits and '_': what names are made of.
[[nodiscard]] constexpr bool is_name_char(char c) {
    return is_ascii_letter(c) || is_ascii_digit(c) || c == '_';
}

// Space, tab, line feed, vertical tab, form feed, carriage return.
[[nodiscard]] constexpr bool is_white_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Whether the terminated `stored` equals name[0..length) without regard to letter case.
[[nodiscard]] constexpr bool same_name(const char* stored, const char* name, int length) {
    for (int k = 0; k < length; ++k) {
        if (stored[k] == '\0' || lower_ascii(stored[k]) != lower_ascii(name[k])) {
            return false;
        }
    }
    return stored[length] == '\0';
}

}  // namespace numora
