// Symbols: operators, function names, constants, iteration variables and user variables.
#include <cmath>

#include "engine/engine_state.h"
#include "engine/lexer.h"
#include "engine/text_chars.h"
#include "engine/user_variables.h"

namespace numora {
namespace {

struct FunctionName {
    const char* name;  // lower case, without the '('
    TokenType code;
};

// Names that share a first letter are tried in this order.
constexpr FunctionName function_names[] = {
    {"abs", token_abs},     {"acos", token_acos},   {"asin", token_asin}, {"atan", token_atan},
    {"atan2", token_atan2}, {"ceil", token_ceil},   {"cos", token_cos},   {"cosh", token_cosh},
    {"conjg", token_conjg}, {"exp", token_exp},     {"fact", token_fact}, {"floor", token_floor},
    {"fv", token_fv},       {"int", token_int},     {"imag", token_imag}, {"integ", token_integ},
    {"log10", token_log10}, {"log", token_log},     {"ln", token_ln},     {"nint", token_nint},
    {"pow", token_pow},     {"pmt", token_pmt},     {"pv", token_pv},     {"real", token_real},
    {"root", token_root},   {"rootc", token_rootc}, {"sin", token_sin},   {"sinh", token_sinh},
    {"sqrt", token_sqrt},   {"slope", token_slope}, {"tan", token_tan},   {"tanh", token_tanh},
};

// Length of the lower-case word at chars[index] (compared without regard to case), or 0.
int match_word(const char* chars, int index, const char* word) {
    int k = 0;
    for (; word[k] != '\0'; ++k) {
        if (lower_ascii(chars[index + k]) != word[k]) {
            return 0;
        }
    }
    return k;
}

bool match_function(const char* chars, int& index, TokenType& type) {
    const char first = lower_ascii(chars[index]);
    for (const FunctionName& function : function_names) {
        if (function.name[0] != first) {
            continue;
        }
        const int length = match_word(chars, index, function.name);
        if (length > 0 && chars[index + length] == '(') {
            type = function.code;
            index += length - 1;
            return true;
        }
    }
    return false;
}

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
            type = token_iteration_variable + k;
            index = end - 1;
            return true;
        }
    }
    const int slot = find_user_variable(name, length);
    if (slot == variable_not_found) {
        return false;
    }
    type = token_value;
    re = user_variables.real_parts[slot];
    im = user_variables.imaginary_parts[slot];
    if (im != 0.0) {
        engine.complex_mode = 1;
    }
    index = end - 1;
    return true;
}

}  // namespace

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

bool is_delimited(const char* text, int index, int length) {
    const bool before = index == 0 || is_term_delimiter(text[index - 1]);
    const char after = text[index + length];
    return before && (after == '\0' || is_term_delimiter(after));
}

int function_arity(TokenType code) {
    switch (code) {
        case token_atan2:
        case token_pow:
            return 2;
        case token_pmt:
        case token_pv:
            return 3;
        case token_fv:
            return 4;
        default:
            return (code >= token_cos && code <= token_ln) ? 1 : 0;
    }
}

int lex_symbol(const StatementText& text, int& index, TokenType& type, double& re, double& im) {
    const char* chars = text.chars;
    re = unset_token_value;
    im = unset_token_value;
    switch (chars[index]) {
        case '(':
            type = token_open;
            return 1;
        case ')':
            type = token_close;
            return 1;
        case ',':
            type = token_comma;
            return 1;
        case '+':
            type = token_plus;
            return 1;
        case '-':
            type = token_minus;
            return 1;
        case '/':
            type = token_divide;
            return 1;
        case '^':
            type = token_power;
            return 1;
        case '*':
            if (chars[index + 1] == '*') {
                ++index;
                type = token_power;
            } else {
                type = token_multiply;
            }
            return 1;
        case '@':
            if (lower_ascii(chars[index + 1]) == 'x') {
                ++index;
                type = token_iteration_variable;
                re = 0.0;
                im = 0.0;
                return 1;
            }
            break;
        case 'p':
        case 'P':
            if (lower_ascii(chars[index + 1]) == 'i' && is_delimited(chars, index, 2)) {
                ++index;
                type = token_value;
                re = PI;
                im = 0.0;
                return 1;
            }
            break;
        default:
            break;
    }
    if (match_function(chars, index, type)) {
        return 1;
    }
    if (lower_ascii(chars[index]) == 'e' && is_delimited(chars, index, 1)) {
        type = token_value;
        re = std::exp(1.0);
        im = 0.0;
        return 1;
    }
    return match_identifier(chars, index, type, re, im) ? 1 : 0;
}

}  // namespace numora
