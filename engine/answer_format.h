// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

// What shapes a number on screen; every call that formats takes one.
struct AnswerFormat {
    int precision = 15;  // 1..15
    bool e_format = false;

    friend bool operator==(const AnswerFormat&, const AnswerFormat&) = default;
};

inline constexpr int formatted_number_capacity = 32;  // 23 characters at most, and room to spare

// Writes value as text in the format into out (formatted_number_capacity bytes): trimmed drops
// trailing zeros of the fraction; padded (trimmed false) always shows `precision` digits and a
// point. Exponents are written as E, a sign and three digits. Independent of the locale;
// allocates nothing. NaN and infinities are written NAN, INF and -INF. A precision outside 1..15
// counts as the nearest of 1 and 15.
void format_number(double value, const AnswerFormat& format, bool trimmed, char* out);

// Appends " + " or " - ", the magnitude of im formatted as by format_number, and "i".
// text must have room for formatted_number_capacity more bytes.
void append_imaginary_part(double im, const AnswerFormat& format, char* text, bool trimmed);

}  // namespace numora
