// SPDX-License-Identifier: MIT
#include "storage/preferences.h"

#include <algorithm>
#include <charconv>

namespace numora {
namespace {

// Converts between the fixed-position preference string and a Preferences value. ParsePreferences
// pads the text first, so that every index it uses exists, then decodes each field on its own and
// replaces or limits numbers out of range. encode_preferences overwrites only its own positions in
// the string it is given, so a caller that wants the other characters kept must pass the stored
// text and not a fresh one.
bool is_c_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Like atoi on the characters alone: leading blanks, an optional sign, digits up to the first
// non-digit; no digits give 0.
std::int32_t decimal_value(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && is_c_space(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // The callers pass at most four characters, so value stays at or below 9999 and cannot
        // overflow.
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

// The first four characters of the number written with at least four digits ("%4.4d").
void put_edge(std::string& text, std::size_t at, std::int32_t edge) {
    // Widened before the sign is dropped, because negating the smallest int32 would overflow.
    const std::int64_t wide = edge;
    const std::uint64_t magnitude = static_cast<std::uint64_t>(wide < 0 ? -wide : wide);
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, magnitude);
    const std::string_view number(digits, static_cast<std::size_t>(result.ptr - digits));
    std::string formatted = wide < 0 ? "-" : "";
    formatted.append(number.size() < 4 ? 4 - number.size() : 0, '0');
    formatted += number;
    // Exactly four characters are replaced, so the fields behind keep their positions: 100 gives
    // 0100, 12345 gives 1234, and -50, formatted as -0050, gives -005.
    text.replace(at, 4, formatted, 0, 4);
}

}  // namespace

std::string padded_preferences(std::string_view text) {
    std::string padded(text);
    if (padded.size() < preference_length) {
        // Starts at the same index in the defaults, so a text of 5 characters gets the default
        // characters from position 5 on.
        padded.append(default_preferences + padded.size());
    }
    return padded;
}

Preferences ParsePreferences(std::string_view text, const ScreenRect& desktop) {
    const std::string pref = padded_preferences(text);
    Preferences preferences;
    preferences.answer_format.e_format = pref[0] == '1';
    preferences.small_font = pref[1] == '1';
    const std::int32_t precision = decimal_value(std::string_view(pref).substr(2, 2));
    // Text without digits decodes to 0 and so becomes 15 as well.
    preferences.answer_format.precision = (precision < 1 || precision > 15) ? 15 : precision;
    preferences.trig_mode = pref[4] == '1' ? TrigMode::degrees : TrigMode::radians;

    const std::int32_t left = decimal_value(std::string_view(pref).substr(13, 4));
    // With a right edge of 1920, a stored 5000 becomes 1900.
    preferences.window_position.left = left < 0 ? 0 : std::min(left, desktop.right - 20);
    const std::int32_t top = decimal_value(std::string_view(pref).substr(17, 4));
    // Only the bottom side is limited; a negative top is kept.
    preferences.window_position.top = std::min(top, desktop.bottom - 20);

    const char unknowns = pref[21];
    preferences.unknown_count = (unknowns >= '3' && unknowns <= '6') ? unknowns - '0' : 2;
    return preferences;
}

void encode_preferences(const Preferences& preferences, std::string& text) {
    if (text.size() < preference_length) {
        text = padded_preferences(text);
    }
    text[0] = preferences.answer_format.e_format ? '1' : '0';
    text[1] = preferences.small_font ? '1' : '0';
    int precision = preferences.answer_format.precision;
    // The same range as in parsing, which also keeps the precision to two digits: 7 is written as
    // 07, 0 or 16 as 15.
    if (precision < 1 || precision > 15) {
        precision = 15;
    }
    text[2] = static_cast<char>('0' + precision / 10);
    text[3] = static_cast<char>('0' + precision % 10);
    text[4] = preferences.trig_mode == TrigMode::degrees ? '1' : '0';
    put_edge(text, 13, preferences.window_position.left);
    put_edge(text, 17, preferences.window_position.top);
    char count[16];
    const auto result = std::to_chars(count, count + sizeof count, preferences.unknown_count);
    // Storing one character, whatever the count, keeps the characters after position 21 in place.
    text[21] = result.ptr > count ? count[0] : '2';
}

}  // namespace numora
