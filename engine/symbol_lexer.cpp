// SPDX-License-Identifier: MIT
// Symbols: operators, function names, constants, iteration variables and user variables.
#include <cmath>

#include "common/math_constants.h"
#include "engine/builtin_function_table.h"
#include "engine/engine_state.h"
#include "engine/lexer.h"
#include "engine/text_chars.h"
#include "engine/user_variables.h"

namespace numora {
namespace {

// The names of the iteration functions; those of the built-in functions stand in their table.
struct IterationFunctionName {
    const char* name;  // lower case, without the '('
    TokenType code;
};

constexpr IterationFunctionName iteration_function_names[] = {
    {"integ", token_integ},
    {"slope", token_slope},
    {"root", token_root},
    {"rootc", token_rootc},
};

// Length of the lower-case word at chars[index] (compared without regard to case), or 0.
int match_word(const char* chars, int index, const char* word) {
    // The text's terminator differs from every character of word, so the comparison stops there
    // and never reads beyond the text.
    int k = 0;
    for (; word[k] != '\0'; ++k) {
        if (lower_ascii(chars[index + k]) != word[k]) {
            return 0;
        }
    }
    return k;
}

// Whether the name at chars[index] is followed by '('; then the type is code and index moves to
// the name's last character. No name is another's prefix followed by '(', so at most one matches.
bool match_call(const char* chars, int& index, const char* name, TokenType code, TokenType& type) {
    if (name[0] != lower_ascii(chars[index])) {
        return false;
    }
    const int length = match_word(chars, index, name);
    // For rootc( the entry root matches four letters but meets c instead of the parenthesis, so
    // the search goes on to rootc.
    if (length == 0 || chars[index + length] != '(') {
        return false;
    }
    type = code;
    // The parenthesis is left to become a token of its own: sin( starting at 0 leaves index at 2.
    index += length - 1;
    return true;
}

// Only the character after a function name is tested, not the one before it; constants and
// variables must pass is_delimited on both sides.
bool match_function(const char* chars, int& index, TokenType& type) {
    for (const BuiltinFunction& function : builtin_functions) {
        if (match_call(chars, index, function.name, function.code, type)) {
            return true;
        }
    }
    for (const IterationFunctionName& function : iteration_function_names) {
        if (match_call(chars, index, function.name, function.code, type)) {
            return true;
        }
    }
    return false;
}

// Takes the whole run of name characters, so a variable is never matched by a mere prefix.
// Iteration names are searched first and hide a user variable of the same name.
bool match_identifier(const char* chars, int& index, TokenType& type, double& re, double& im) {
    int end = index + 1;
    while (is_name_char(chars[end])) {
        ++end;
    }
    const int length = end - index;
    if (!is_delimited(chars, index, length)) {
        return false;
    }
    const char* name = chars + index;
    for (int k = 0; k < iteration_names.count && k < iteration_name_slots; ++k) {
        if (same_name(iteration_names.names[k], name, length)) {
            // re and im keep the unset marker: the token names an entry of iteration_values, whose
            // value is known only when the program runs.
            type = token_iteration_variable + k;
            index = end - 1;
            return true;
        }
    }
    const int slot = find_user_variable(name, length);
    if (slot == variable_not_found) {
        return false;
    }
    // The variable's value is copied into the token now, so changing the variable later does not
    // alter a statement already lexed.
    type = token_value;
    re = user_variables.real_parts[slot];
    im = user_variables.imaginary_parts[slot];
    // A complex value switches complex mode on; a real one leaves the mode as it is, since another
    // token may have set it.
    if (im != 0.0) {
        engine.complex_mode = 1;
    }
    index = end - 1;
    return true;
}

}  // namespace

// Digits, letters, the underscore, the point and blanks are not delimiters, so a name touching one
// of them is not delimited.
bool is_term_delimiter(char c) {
    switch (c) {
        case '(':
        case ')':
        case '*':
        case '+':
        case ',':
        case '-':
        case '/':
        case '^':
            return true;
        default:
            return false;
    }
}

// The test for index 0 keeps the look back inside the text. In 2*pi the name passes, between * and
// the terminator; in 2pi the digit before it fails.
bool is_delimited(const char* text, int index, int length) {
    const bool before = index == 0 || is_term_delimiter(text[index - 1]);
    const char after = text[index + length];
    return before && (after == '\0' || is_term_delimiter(after));
}

// 0 means that the code has no row in the built-in table.
int function_arity(TokenType code) {
    const BuiltinFunction* function = find_builtin_function(code);
    return function != nullptr ? function->arguments : 0;
}

// On entry index is at the symbol's first character, on success at its last. On failure index and
// type are unchanged, but re and im have been overwritten with the unset marker.
bool lex_symbol(const StatementText& text, int& index, TokenType& type, double& re, double& im) {
    const char* chars = text.chars;
    re = unset_token_value;
    im = unset_token_value;
    switch (chars[index]) {
        case '(':
            type = token_open;
            return true;
        case ')':
            type = token_close;
            return true;
        case ',':
            type = token_comma;
            return true;
        case '+':
            type = token_plus;
            return true;
        case '-':
            type = token_minus;
            return true;
        case '/':
            type = token_divide;
            return true;
        case '^':
            type = token_power;
            return true;
        case '*':
            // Looking one character ahead is enough to tell ** from *, and at the end of the text
            // it finds the terminator.
            if (chars[index + 1] == '*') {
                ++index;
                type = token_power;
            } else {
                type = token_multiply;
            }
            return true;
        case '@':
            if (lower_ascii(chars[index + 1]) == 'x') {
                ++index;
                type = token_iteration_variable;
                re = 0.0;
                im = 0.0;
                return true;
            }
            break;
        case 'p':
        case 'P':
            // The constant is tried before any variable, so it wins over a variable called pi. A
            // longer name such as pin is not delimited after two letters and falls through to the
            // searches below.
            if (lower_ascii(chars[index + 1]) == 'i' && is_delimited(chars, index, 2)) {
                ++index;
                type = token_value;
                re = PI;
                im = 0.0;
                return true;
            }
            break;
        default:
            break;
    }
    if (match_function(chars, index, type)) {
        return true;
    }
    // Like pi, e comes before the variables and hides one of that name. The e in 2e5 has digits on
    // both sides and is not taken for the constant.
    if (lower_ascii(chars[index]) == 'e' && is_delimited(chars, index, 1)) {
        type = token_value;
        re = std::exp(1.0);
        im = 0.0;
        return true;
    }
    return match_identifier(chars, index, type, re, im);
}

}  // namespace numora
