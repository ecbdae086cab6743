// SPDX-License-Identifier: MIT
#include "units/base_conversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace numora {
namespace {

// Converts the number typed in one base field into the texts of the other three. Convert picks a
// routine by the source field; the routine reads the text as a double or as a 32-bit unsigned
// number, checks the reading, and passes either the number or an error text to fill_targets. Each
// routine has its own order of checks, and that order decides which message wins when several
// apply. Nothing is kept between calls.
constexpr double largest_value = 4294967295.0;
// The octal digits of 4294967295, read as a decimal number.
constexpr double largest_octal_as_decimal = 37777777777.0;
// One past the largest 32-bit value: read_unsigned holds any larger number at this mark.
constexpr std::uint64_t overflowed = 0x100000000ull;

bool is_blank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view conversion_copy(const std::string& text) {
    return std::string_view(text).substr(0, base_text_capacity);
}

std::size_t skip_blanks(std::string_view text, std::size_t at) {
    while (at < text.size() && is_blank(text[at])) {
        ++at;
    }
    return at;
}

std::size_t skip_digits(std::string_view text, std::size_t at) {
    while (at < text.size() && is_digit(text[at])) {
        ++at;
    }
    return at;
}

// The decimal number at the start of the text: leading blanks, a sign, digits, a point and an
// exponent as far as they form a number; anything after is ignored, and no number reads as 0.
double read_decimal(std::string_view text) {
    std::size_t at = skip_blanks(text, 0);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t start = at;
    at = skip_digits(text, at);
    bool has_digits = at > start;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fraction = at + 1;
        at = skip_digits(text, fraction);
        has_digits = has_digits || at > fraction;
    }
    if (!has_digits) {
        return 0.0;
    }
    bool negative_exponent = false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exponent = at + 1;
        const bool signed_exponent =
            exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-');
        negative_exponent = signed_exponent && text[exponent] == '-';
        exponent += signed_exponent ? 1 : 0;
        const std::size_t digits_end = skip_digits(text, exponent);
        // An exponent counts only when it has a digit: "2e+" reads as 2, with the end left before
        // the 'e'.
        if (digits_end > exponent) {
            at = digits_end;
        } else {
            negative_exponent = false;
        }
    }
    // On a range error std::from_chars leaves value untouched, so the sign of the exponent
    // decides: 1e999 becomes HUGE_VAL and 1e-999 becomes 0.
    double value = 0.0;
    if (std::from_chars(text.data() + start, text.data() + at, value).ec != std::errc()) {
        // Out of range: a text of 39 characters leaves the doubles only through its exponent.
        value = negative_exponent ? 0.0 : HUGE_VAL;
    }
    return negative ? -value : value;
}

int digit_value(char c) {
    if (is_digit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    return 36;
}

// The stop counts from the start of the text, with blanks, sign and prefix included: "0x1F" in
// base 16 gives value 31 and stop 4.
struct UnsignedReading {
    std::uint32_t value = 0;
    std::size_t stop = 0;  // where the reading stopped: 0 when it found no digit
};

// The usual unsigned conversion in a base: leading blanks, a sign and, in base 16, a "0x"
// prefix; digits while they are valid for the base. A leading '-' negates modulo 2^32, and a
// value too large for 32 bits gives 4294967295. An empty text reads as 0 and stops at its end.
UnsignedReading read_unsigned(std::string_view text, int base) {
    std::size_t at = skip_blanks(text, 0);
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    // The prefix is skipped only when a hexadecimal digit follows. For "0x" alone the 0 is read
    // and stop is 1, which convert_hexadecimal reports as an input error.
    if (base == 16 && at + 2 < text.size() && text[at] == '0' &&
        (text[at + 1] == 'x' || text[at + 1] == 'X') && digit_value(text[at + 2]) < 16) {
        at += 2;
    }
    const std::size_t first_digit = at;
    std::uint64_t value = 0;
    while (at < text.size() && digit_value(text[at]) < base) {
        // Once the mark is reached, further digits keep it there, and 64 bits are enough for the
        // product: FFFFFFFF followed by 0 gives 0xFFFFFFFF0, cut to 0x100000000.
        value = std::min<std::uint64_t>(value * base + digit_value(text[at]), overflowed);
        ++at;
    }
    // Stop 0 tells the callers that nothing was read; only for the empty text is it also the end,
    // so that one passes as 0.
    if (at == first_digit) {
        return {};
    }
    if (value == overflowed) {
        return {0xFFFFFFFFu, at};
    }
    const auto magnitude = static_cast<std::uint32_t>(value);
    return {negative ? 0u - magnitude : magnitude, at};
}

// 32 characters are just enough for base 2. std::to_chars writes lower-case letters and no
// terminator, hence the end pointer and the change to capitals.
std::string unsigned_text(std::uint32_t n, int base) {
    char digits[32];
    std::string text(digits, std::to_chars(digits, digits + sizeof digits, n, base).ptr);
    for (char& c : text) {
        if (c >= 'a' && c <= 'f') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

std::string text_in_base(BaseField field, std::uint32_t n) {
    switch (field) {
        case BaseField::decimal:
            return unsigned_text(n, 10);
        case BaseField::hexadecimal:
            return unsigned_text(n, 16);
        case BaseField::octal:
            return unsigned_text(n, 8);
        case BaseField::binary:
            break;
    }
    return FormatBinary(n);
}

constexpr BaseField all_fields[] = {BaseField::decimal, BaseField::hexadecimal, BaseField::octal,
                                    BaseField::binary};

std::string& field_text(BaseTexts& texts, BaseField field) {
    switch (field) {
        case BaseField::decimal:
            return texts.decimal;
        case BaseField::hexadecimal:
            return texts.hexadecimal;
        case BaseField::octal:
            return texts.octal;
        case BaseField::binary:
            break;
    }
    return texts.binary;
}

void fill_targets(BaseField source, BaseTexts& texts, std::uint32_t n) {
    for (const BaseField field : all_fields) {
        if (field != source) {
            field_text(texts, field) = text_in_base(field, n);
        }
    }
}

void fill_targets(BaseField source, BaseTexts& texts, const char* error_text) {
    for (const BaseField field : all_fields) {
        if (field != source) {
            field_text(texts, field) = error_text;
        }
    }
}

// A minus anywhere in the text counts, so "-0" is reported as negative although its value is 0.
bool contains_minus(std::string_view text) {
    return text.find('-') != std::string_view::npos;
}

void convert_decimal(BaseTexts& texts) {
    const std::string_view text = conversion_copy(texts.decimal);
    const double number = read_decimal(text);
    // The limit is tested before the cast because converting a double outside the 32-bit range is
    // undefined. What remains is cut to a whole number: 2.9 converts as 2.
    if (largest_value < number) {
        fill_targets(BaseField::decimal, texts, value_too_big_text);
    } else if (contains_minus(text)) {
        fill_targets(BaseField::decimal, texts, value_negative_text);
    } else {
        fill_targets(BaseField::decimal, texts, static_cast<std::uint32_t>(number));
    }
}

void convert_hexadecimal(BaseTexts& texts) {
    const std::string_view text = conversion_copy(texts.hexadecimal);
    const UnsignedReading reading = read_unsigned(text, 16);
    // Bad characters are reported before length and sign. FFFFFFFF stops at 8 and passes, while
    // 100000000 stops at 9 and is too big.
    if (reading.stop < text.size()) {
        fill_targets(BaseField::hexadecimal, texts, input_error_text);
    } else if (reading.stop > 8) {
        fill_targets(BaseField::hexadecimal, texts, value_too_big_text);
    } else if (contains_minus(text)) {
        fill_targets(BaseField::hexadecimal, texts, value_negative_text);
    } else {
        fill_targets(BaseField::hexadecimal, texts, reading.value);
    }
}

void convert_octal(BaseTexts& texts) {
    const std::string_view text = conversion_copy(texts.octal);
    const UnsignedReading reading = read_unsigned(text, 8);
    // Octal digit strings rank the same when read as decimal numbers, so this finds values over 32
    // bits: 40000000000 exceeds 37777777777. Coming first, it also answers for 99999999999, while
    // a lone 9 is an input error.
    if (read_decimal(text) > largest_octal_as_decimal) {
        fill_targets(BaseField::octal, texts, value_too_big_text);
    } else if (reading.stop < text.size()) {
        fill_targets(BaseField::octal, texts, input_error_text);
    } else {
        fill_targets(BaseField::octal, texts, reading.value);
    }
}

void convert_binary(BaseTexts& texts) {
    const std::string_view text = conversion_copy(texts.binary);
    const UnsignedReading reading = read_unsigned(text, 2);
    // The limit is on characters read, so 33 zeros are too big as well. The 39 characters kept are
    // enough to notice a longer text.
    if (reading.stop < text.size()) {
        fill_targets(BaseField::binary, texts, input_error_text);
    } else if (reading.stop > 32) {
        fill_targets(BaseField::binary, texts, value_too_big_text);
    } else {
        fill_targets(BaseField::binary, texts, reading.value);
    }
}

}  // namespace

void Convert(std::int32_t source_field, BaseTexts& texts) {
    // BaseField has a fixed underlying type, so casting any 32-bit number is defined, and one
    // outside 1..4 matches no case.
    switch (static_cast<BaseField>(source_field)) {
        case BaseField::decimal:
            convert_decimal(texts);
            break;
        case BaseField::hexadecimal:
            convert_hexadecimal(texts);
            break;
        case BaseField::octal:
            convert_octal(texts);
            break;
        case BaseField::binary:
            convert_binary(texts);
            break;
    }
}

std::string FormatBinary(std::uint32_t n) {
    return n == 0 ? std::string() : unsigned_text(n, 2);
}

}  // namespace numora
