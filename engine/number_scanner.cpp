// SPDX-License-Identifier: MIT
// Numbers, imaginary literals and clock values.
#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/engine_state.h"
#include "engine/lexer.h"
#include "engine/text_chars.h"

namespace numora {
namespace {

bool is_number_char(char c) {
    return is_ascii_digit(c) || c == '.';
}

bool is_exponent_marker(char c) {
    return c == 'E' || c == 'e' || c == 'D' || c == 'd';
}

// Converts chars[begin..end) with D and d read as exponent markers, independent of the locale.
// Returns false when the conversion does not take the whole text, or the text is longer than
// any statement can be.
bool convert_number(const char* chars, int begin, int end, double& value) {
    char buffer[statement_capacity];
    if (end - begin > statement_capacity) {
        return false;
    }
    int length = 0;
    bool negative_exponent = false;
    for (int k = begin; k < end; ++k) {
        const char c = chars[k];
        buffer[length++] = is_exponent_marker(c) ? 'e' : c;
        if (c == '-') {
            negative_exponent = true;
        }
    }
    const auto [ptr, ec] = std::from_chars(buffer, buffer + length, value);
    if (ec == std::errc::invalid_argument || ptr != buffer + length) {
        return false;
    }
    if (ec == std::errc::result_out_of_range) {
        // The text is a well-formed number beyond the double range: overflow reads as infinity
        // and underflow as 0, as the C conversion gives them.
        value = negative_exponent ? 0.0 : HUGE_VAL;
    }
    return true;
}

// Length of an am/pm suffix starting at index: 2 for the letter and m, 1 for the letter alone,
// 0 when neither is followed by a term delimiter or the end of the text.
int suffix_length(const char* chars, int index, char letter) {
    if (lower_ascii(chars[index]) != letter) {
        return 0;
    }
    if (lower_ascii(chars[index + 1]) == 'm' &&
        (chars[index + 2] == '\0' || is_term_delimiter(chars[index + 2]))) {
        return 2;
    }
    if (chars[index + 1] == '\0' || is_term_delimiter(chars[index + 1])) {
        return 1;
    }
    return 0;
}

// Whole over the whole double range, like the built-in functions' integer conversion; an
// infinite component is not whole.
bool is_whole(double component) {
    return component - std::trunc(component) == 0.0;
}

}  // namespace

bool scan_number(const StatementText& text, int& index, double& value) {
    const char* chars = text.chars;
    const int begin = index;
    int k = index;
    while (is_number_char(chars[k])) {
        ++k;
    }
    if (is_exponent_marker(chars[k])) {
        if (chars[k + 1] == '+' || chars[k + 1] == '-') {
            ++k;
        }
        if (chars[k + 1] == '\0') {
            raise_error(error_exponent_not_constant, text.positions[k]);
            return false;
        }
        if (!is_number_char(chars[k + 1])) {
            raise_error(error_exponent_not_constant, text.positions[k + 1]);
            return false;
        }
        ++k;
        while (is_number_char(chars[k])) {
            ++k;
        }
    }
    index = k - 1;
    if (!convert_number(chars, begin, k, value)) {
        raise_error(error_invalid_number_format, text.positions[index]);
        return false;
    }
    return true;
}

bool scan_clock_value(const StatementText& text, int& index, double& value) {
    const char* chars = text.chars;
    const std::int32_t colon_position = text.positions[index];
    double parts[4] = {value, 0.0, 0.0, 0.0};
    int count = 1;
    for (;;) {
        if (!is_number_char(chars[index + 1])) {
            raise_error(error_clock_colon_without_value, text.positions[index]);
            return false;
        }
        ++index;
        if (!scan_number(text, index, parts[count])) {
            return false;
        }
        ++count;
        if (chars[index + 1] != ':') {
            break;
        }
        ++index;
        if (count == 4) {
            raise_error(error_clock_too_many_colons, text.positions[index]);
            return false;
        }
    }

    double days = 0.0;
    double hours = 0.0;
    double minutes = 0.0;
    double seconds = 0.0;
    switch (count) {
        case 2:
            hours = parts[0];
            minutes = parts[1];
            break;
        case 3:
            hours = parts[0];
            minutes = parts[1];
            seconds = parts[2];
            break;
        case 4:
            days = parts[0];
            hours = parts[1];
            minutes = parts[2];
            seconds = parts[3];
            break;
        default:
            raise_error(error_clock_value_count, colon_position);
            return false;
    }
    for (int k = 0; k < count; ++k) {
        if (!is_whole(parts[k])) {
            raise_error(error_clock_not_integer, colon_position);
            return false;
        }
    }

    if (hours == 12.0) {
        hours = 0.0;
    }
    if (is_ascii_digit(chars[index])) {
        if (const int am = suffix_length(chars, index + 1, 'a'); am > 0) {
            index += am;
        } else if (const int pm = suffix_length(chars, index + 1, 'p'); pm > 0) {
            index += pm;
            if (hours < 12.0) {
                hours += 12.0;
            }
        }
    }

    if (hours > 23.0) {
        raise_error(error_clock_hour_range, colon_position);
        return false;
    }
    if (minutes > 59.0) {
        raise_error(error_clock_minute_range, colon_position);
        return false;
    }
    if (seconds > 59.0) {
        raise_error(error_clock_second_range, colon_position);
        return false;
    }
    value = hours + 24.0 * days + minutes / 60.0 + seconds / 3600.0;
    return true;
}

bool scan_value(const StatementText& text, int& index, double& re, double& im) {
    double number = 0.0;
    if (!scan_number(text, index, number)) {
        return false;
    }
    const char after = text.chars[index + 1];
    if (after == 'i' || after == 'I') {
        ++index;
        re = 0.0;
        im = number;
        engine.complex_mode = 1;
        return true;
    }
    if (after == ':') {
        ++index;
        if (!scan_clock_value(text, index, number)) {
            return false;
        }
    }
    re = number;
    im = 0.0;
    return true;
}

}  // namespace numora
