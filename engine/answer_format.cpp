// SPDX-License-Identifier: MIT
#include "engine/answer_format.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace numora {

namespace {

// Sign, at most 15 digits before the point, the point and at most 18 after it, and room to spare.
constexpr int digits_capacity = 48;

// The text of a number before its exponent: sign, digits and point, as std::to_chars wrote them.
struct NumberText {
    char text[digits_capacity];
    int length = 0;
    int exponent = 0;  // decimal exponent of the exponential form
    bool exponential = false;
};

[[nodiscard]] int effective_precision(const AnswerFormat& format) {
    const int p = format.precision;
    return p < 1 ? 1 : (p > 15 ? 15 : p);
}

// One digit before the point and `decimals` after it; the exponent is split off.
void write_scientific(double value, int decimals, NumberText& number) {
    char buffer[digits_capacity];
    const auto result = std::to_chars(buffer, buffer + digits_capacity, value,
                                      std::chars_format::scientific, decimals);
    const char* end = result.ptr;
    const char* e = static_cast<const char*>(std::memchr(buffer, 'e', end - buffer));
    number.length = static_cast<int>(e - buffer);
    std::memcpy(number.text, buffer, number.length);
    number.exponential = true;
    const bool negative = e[1] == '-';
    int exponent = 0;
    std::from_chars(e + 2, end, exponent);
    number.exponent = negative ? -exponent : exponent;
}

void write_fixed(double value, int decimals, NumberText& number) {
    const auto result = std::to_chars(number.text, number.text + digits_capacity, value,
                                      std::chars_format::fixed, decimals);
    number.length = static_cast<int>(result.ptr - number.text);
    number.exponential = false;
}

// The general form: rounded to p significant digits, exponential when the exponent X of the
// rounded value is below -4 or at least p, fixed with p - 1 - X decimals otherwise.
void write_general(double value, int p, NumberText& number) {
    write_scientific(value, p - 1, number);
    const int x = number.exponent;
    if (x < -4 || x >= p) {
        return;
    }
    write_fixed(value, p - 1 - x, number);
}

[[nodiscard]] bool has_point(const NumberText& number) {
    return std::memchr(number.text, '.', number.length) != nullptr;
}

void drop_trailing_zeros(NumberText& number) {
    if (!has_point(number)) {
        return;
    }
    while (number.text[number.length - 1] == '0') {
        --number.length;
    }
    if (number.text[number.length - 1] == '.') {
        --number.length;
    }
}

// E, the sign and exactly three digits: E+000, E-005, E+308.
char* append_exponent(int exponent, char* out) {
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = exponent < 0 ? -exponent : exponent;
    *out++ = static_cast<char>('0' + magnitude / 100);
    *out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
    return out;
}

// The texts printf's %G gives; the sign of a NaN is not shown.
[[nodiscard]] const char* special_value_text(double value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0.0 ? "-INF" : "INF";
    }
    return nullptr;
}

}  // namespace

void format_number(double value, const AnswerFormat& format, bool trimmed, char* out) {
    if (const char* special = special_value_text(value)) {
        std::strcpy(out, special);
        return;
    }
    const int p = effective_precision(format);
    NumberText number;
    if (format.e_format) {
        write_scientific(value, p, number);
    } else {
        write_general(value, p, number);
        if (trimmed) {
            drop_trailing_zeros(number);
        } else if (!has_point(number)) {
            // %#G always shows the point, also after a lone mantissa digit as in 3.E+001.
            number.text[number.length++] = '.';
        }
    }
    std::memcpy(out, number.text, number.length);
    char* end = out + number.length;
    if (number.exponential) {
        end = append_exponent(number.exponent, end);
    }
    *end = '\0';
}

void append_imaginary_part(double im, const AnswerFormat& format, char* text, bool trimmed) {
    char part[formatted_number_capacity];
    format_number(im, format, trimmed, part);
    const bool negative = part[0] == '-';
    std::strcat(text, negative ? " - " : " + ");
    std::strcat(text, negative ? part + 1 : part);
    std::strcat(text, "i");
}

}  // namespace numora
