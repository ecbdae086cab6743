// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/token_list.h"

namespace numora {

// A white-space-free statement and, for each of its characters, the position in the line as
// typed that errors about it report.
struct StatementText {
    const char* chars;              // terminated
    const std::int32_t* positions;  // one entry per character of chars
};

// Fills `list` from the statement (token k in slot k, linked in order; first 0, last count-1).
// Every slot is cleared first, so any list may be passed; iteration names are those of
// iteration_names[0..count-1]. Returns true, or false with EngineError set (2003, 2004, 2008, 2010,
// 2012, 2051 to 2057; a control character fails with 2003 at its place before anything is
// read) and the list partly filled. Sets engine.complex_mode to 1 on an imaginary literal or a
// user variable whose imaginary part is not 0. No tokens is not an error here.
[[nodiscard]] bool tokenize_statement(const StatementText& text, TokenList& list);
// The driver's form: engine.statement with engine.position_map into main_tokens.
[[nodiscard]] bool tokenize_statement();

// The pieces of the lexer. Each takes the index of the first character to read and leaves it on
// the last character consumed; each returns true, or false with EngineError set.

// A number, an imaginary literal (number then i or I: 0 + number*i) or a clock value.
[[nodiscard]] bool scan_value(const StatementText& text, int& index, double& re, double& im);
// Digits and '.', then optionally E, e, D or d, a sign and more digits and '.'.
[[nodiscard]] bool scan_number(const StatementText& text, int& index, double& value);
// Entered on the first ':' with value holding the number before it; leaves the clock value
// in hours (days*24 + hours + minutes/60 + seconds/3600), with an am/pm suffix consumed.
[[nodiscard]] bool scan_clock_value(const StatementText& text, int& index, double& value);
// One symbol that does not start with a digit or '.': operator, parenthesis, comma, @x, a
// function name (without its '('), e, PI, an iteration name or a user variable. Returns true,
// or false without setting an error (the caller raises 2003 at the first character).
[[nodiscard]] bool lex_symbol(const StatementText& text, int& index, TokenType& type, double& re,
                              double& im);

// ( ) * + , - / ^
[[nodiscard]] bool is_term_delimiter(char c);
// True when the name of `length` characters at `index` has a term delimiter (or the start of
// the text) before it and a term delimiter (or the terminator) after it.
[[nodiscard]] bool is_delimited(const char* text, int index, int length);
// Number of arguments of a built-in function code; 0 for any other code.
[[nodiscard]] int function_arity(TokenType code);

}  // namespace numora
