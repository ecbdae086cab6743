// SPDX-License-Identifier: MIT
#pragma once

// Character tests of the expression language, ASCII only and independent of the locale, and
// the engine's one way of storing a text into a fixed buffer.

#include <cstddef>
#include <cstring>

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

// The other characters below the blank, and DEL: no term contains one. A NUL among them is a
// character like any other once a text's length is known.
[[nodiscard]] constexpr bool is_control_character(char c) {
    const auto code = static_cast<unsigned char>(c);
    return (code < 0x20 || code == 0x7F) && !is_white_space(c);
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

// Copies at most capacity - 1 characters of text into out and terminates it; the cut is silent,
// as every fixed text field of the program cuts. out and text may overlap.
inline void copy_cut(char* out, std::size_t capacity, const char* text) {
    std::size_t length = std::strlen(text);
    if (length > capacity - 1) {
        length = capacity - 1;
    }
    std::memmove(out, text, length);
    out[length] = '\0';
}

}  // namespace numora
