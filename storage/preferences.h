#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/platform.h"

namespace numora {

// Left and top edge of the main window in screen coordinates.
struct WindowPosition {
    std::int32_t left = 0;
    std::int32_t top = 0;
};

// Where the main window opens; the last SavePreferences updates it.
extern WindowPosition window_position;
// UnknownCount: the number of unknowns the equation-solving windows offer, 2 to 6.
extern std::int32_t unknown_count;

// Back to the start-up values (for tests); the answer format and trig mode belong to the engine.
void reset_preferences();

// The preference string ("Pref"), 22 characters:
//   0 e_format '1'/'0'     1 small_font '1'/'0'   2-3 precision "%2.2d"   4 trig mode '1' degrees
//   5-12 not used here     13-16 left "%4.4d", first four characters      17-20 top, the same
//   21 UnknownCount, first character of "%d"
// Characters after position 21 are carried along unchanged.
inline constexpr std::size_t preference_length = 22;
// What an installation stores, and what fills a shorter string up to 22 characters:
// answers in the general form with 15 digits, degrees, the window at (100, 100), 2 unknowns.
inline constexpr char default_preferences[] = "0015100000000010001002";

// The text, followed by the characters of default_preferences beyond its length when it is
// shorter than 22.
[[nodiscard]] std::string padded_preferences(std::string_view text);

// Decodes a preference string into the answer format, the trig mode, the window position and
// UnknownCount. A precision outside 1..15 becomes 15; a negative left edge becomes 0; both edges
// are kept at least 20 pixels inside the desktop's right and bottom edge; character 21 other
// than '3' to '6' gives 2 unknowns. A string shorter than 22 characters is padded first.
void ParsePreferences(std::string_view text);

// Writes the answer format, trig mode, the given window position and UnknownCount into the
// characters 0-4, 13-20 and 21 of text, which must hold at least 22 characters; the others
// are left as they are.
void encode_preferences(std::string& text, const WindowPosition& position);

}  // namespace numora
