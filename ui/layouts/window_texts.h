#pragma once

namespace numora {

// Texts the windows put into their controls while they run.

// Captions of the main window's two answer frames, for real and for complex answers.
inline constexpr char answer_caption[] = "Answer";
inline constexpr char units_caption[] = "Units Conversion";
inline constexpr char real_component_caption[] = "Real Component";
inline constexpr char imaginary_component_caption[] = "Imaginary Component";

// The answer box and the units box after a failed evaluation.
inline constexpr char answer_error_text[] = "Error in expression";
inline constexpr char units_error_text[] = " Error in expression";

inline constexpr char too_many_characters_message[] = "Too Many Characters Input";
inline constexpr char error_caption[] = "Error";

// The check of a field's length when a window reads it; %1 is the limit.
inline constexpr char max_chars_message[] = "Please enter no more than %1 characters.";

// The fixed width of the main window's expression text as the window reads it.
inline constexpr int expression_exchange_limit = 256;

}  // namespace numora
