// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/complex_value.h"

namespace numora {

// The kind of one token; also the instruction codes of a compiled program.
using TokenType = std::int32_t;

inline constexpr TokenType token_empty = -1;
inline constexpr TokenType token_value =
    0;  // number, clock value, imaginary literal, e, PI, user variable
inline constexpr TokenType token_plus = 1;
inline constexpr TokenType token_minus = 2;
inline constexpr TokenType token_divide = 3;
inline constexpr TokenType token_multiply = 4;
inline constexpr TokenType token_power = 5;  // ^ or **
inline constexpr TokenType token_open = 6;
inline constexpr TokenType token_close = 7;
inline constexpr TokenType token_comma = 8;
inline constexpr TokenType token_negate = 9;  // instruction code only, never lexed

// Built-in functions: 211..token_last_function, one row each in builtin_function_table.h; iteration
// variables 400 + entry of iteration_names (400 is also @x); iteration functions 421..424.
inline constexpr TokenType token_cos = 211;
inline constexpr TokenType token_sin = 212;
inline constexpr TokenType token_tan = 213;
inline constexpr TokenType token_acos = 214;
inline constexpr TokenType token_asin = 215;
inline constexpr TokenType token_atan = 216;
inline constexpr TokenType token_log = 217;
inline constexpr TokenType token_log10 = 218;
inline constexpr TokenType token_exp = 219;
inline constexpr TokenType token_atan2 = 220;
inline constexpr TokenType token_sqrt = 221;
inline constexpr TokenType token_abs = 222;
inline constexpr TokenType token_pow = 223;
inline constexpr TokenType token_fact = 224;
inline constexpr TokenType token_cosh = 225;
inline constexpr TokenType token_sinh = 226;
inline constexpr TokenType token_tanh = 227;
inline constexpr TokenType token_pmt = 228;
inline constexpr TokenType token_fv = 229;
inline constexpr TokenType token_pv = 230;
inline constexpr TokenType token_real = 231;
inline constexpr TokenType token_imag = 232;
inline constexpr TokenType token_conjg = 233;
inline constexpr TokenType token_nint = 234;
inline constexpr TokenType token_floor = 235;
inline constexpr TokenType token_ceil = 236;
inline constexpr TokenType token_int = 237;
inline constexpr TokenType token_ln = 238;
// The last built-in function; the codes from token_cos up to it are the table's rows.
inline constexpr TokenType token_last_function = token_ln;
inline constexpr TokenType token_iteration_variable = 400;
inline constexpr TokenType token_integ = 421;
inline constexpr TokenType token_slope = 422;
inline constexpr TokenType token_root = 423;
inline constexpr TokenType token_rootc = 424;

// The bands that range tests use.
[[nodiscard]] constexpr bool is_builtin_function(TokenType t) {
    return t >= 200 && t <= 399;
}
[[nodiscard]] constexpr bool is_iteration_variable(TokenType t) {
    return t >= 400 && t <= 419;
}
[[nodiscard]] constexpr bool is_iteration_function(TokenType t) {
    return t >= 420 && t <= 499;
}
[[nodiscard]] constexpr bool is_name_token(TokenType t) {
    return t >= 200 && t <= 499;
}
// What an operator can work on: a value or an iteration variable.
[[nodiscard]] constexpr bool is_operand(TokenType t) {
    return t == token_value || is_iteration_variable(t);
}

inline constexpr int token_capacity = 256;
inline constexpr double unset_token_value = -99999999.9;

// One statement's tokens. The lexer puts token k into slot k and links them in order; the
// evaluator unlinks tokens but never moves them, so slot numbers increase along the list and
// "lo <= slot <= hi" tells whether a token lies in a range even after a bound was unlinked.
struct TokenList {
    double value_re[token_capacity];
    double value_im[token_capacity];
    TokenType type[token_capacity];
    std::int32_t position[token_capacity];  // position in the typed line for errors
    std::int32_t next[token_capacity];      // -1 after the last
    std::int32_t prev[token_capacity];      // -1 before the first
    std::int32_t first;
    std::int32_t last;
    std::int32_t count;  // tokens the lexer produced
};

// Type and position -1 in every slot, no tokens.
void clear_token_list(TokenList& list);

// The statement's own list, used by the driver and evaluate_tokens. Iteration functions and the
// nonlinear solver keep lists of their own.
extern TokenList main_tokens;

inline constexpr int iteration_name_slots = 10;
inline constexpr int iteration_name_capacity = 11;  // 10 characters and the terminator

// Names of the iteration variables 400 + k. Only the first `count` entries are consulted; the
// driver sets count to 0 at the start of every line, the nonlinear solver fills it.
struct IterationNames {
    char names[iteration_name_slots][iteration_name_capacity];
    int count;
};

extern IterationNames iteration_names;
// Current value of iteration variable 400 + k; written by the iteration functions (entry 0,
// @x) and the nonlinear solver before every run, only read by run_program.
extern ComplexValue iteration_values[iteration_name_slots];

// Start-up values: empty main list, no iteration names, values 0 + 0i.
void reset_token_tables();

}  // namespace numora
