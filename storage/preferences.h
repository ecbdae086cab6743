// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/answer_format.h"
#include "engine/trig_mode.h"
#include "platform/platform.h"

namespace numora {

// Left and top edge of the main window in screen coordinates.
struct WindowPosition {
    std::int32_t left = 0;
    std::int32_t top = 0;
};

// The user's preferences as one value. The desktop program's main() makes the one it runs with
// and hands it to the windows by reference, and every change reaches the settings key through
// the data saver; numora-cli builds its own from its options.
struct Preferences {
    AnswerFormat answer_format;
    // Selects the 8-point layouts of the main window, the base converter and the Debug view.
    bool small_font = false;
    TrigMode trig_mode = TrigMode::degrees;
    // Where the main window opens; each save takes it from the open window.
    WindowPosition window_position;
    // UnknownCount: the number of unknowns the equation-solving windows offer, 2 to 6.
    std::int32_t unknown_count = 2;
};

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

// Decodes a preference string; every string gives preferences. A precision outside 1..15
// becomes 15; a negative left edge becomes 0; both edges are kept at least 20 pixels inside
// the right and bottom edge of `desktop`, the desktop's work area; character 21 other than '3'
// to '6' gives 2 unknowns. A string shorter than 22 characters is padded first.
[[nodiscard]] Preferences ParsePreferences(std::string_view text, const ScreenRect& desktop);

// Writes the preferences into the characters 0-4, 13-20 and 21 of text, padding it to 22
// characters first; the others are left as they are.
void encode_preferences(const Preferences& preferences, std::string& text);

}  // namespace numora
