// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

namespace numora {

// The four fields of the base converter, numbered as its SourceField counts them.
enum class BaseField : std::int32_t { decimal = 1, hexadecimal = 2, octal = 3, binary = 4 };

// The texts of the four fields. The converter exchanges them with its fields in the order
// decimal, binary, hexadecimal, octal.
struct BaseTexts {
    std::string decimal;
    std::string binary;
    std::string hexadecimal;
    std::string octal;
};

// The longest text a conversion reads: longer texts are read as their first 39 characters.
inline constexpr std::size_t base_text_capacity = 39;
// The hexadecimal field holds at most 32 characters.
inline constexpr std::size_t hexadecimal_text_limit = 32;

inline constexpr char value_too_big_text[] = "VALUE TOO BIG";
inline constexpr char value_negative_text[] = "VALUE >= 0";
inline constexpr char input_error_text[] = "INPUT ERROR";

// Converts the unsigned 32-bit number in the source field into the other three, or puts one of
// the three error texts into them. The source field's own text is never rewritten; a source
// outside 1..4 changes nothing.
void Convert(std::int32_t source_field, BaseTexts& texts);

// The 32 bits of n, most significant first, without leading zeros: 0 gives the empty text.
[[nodiscard]] std::string FormatBinary(std::uint32_t n);

}  // namespace numora
