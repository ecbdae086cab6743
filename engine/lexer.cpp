// SPDX-License-Identifier: MIT
#include "engine/lexer.h"

#include "engine/engine_state.h"
#include "engine/text_chars.h"

namespace numora {
namespace {

bool touches_value_on_left(TokenType t) {
    return t == token_close || t == token_value || is_name_token(t);
}

bool touches_value_on_right(TokenType t) {
    return t == token_open || t == token_value || is_name_token(t);
}

// Two terms side by side with no operator between them, such as "2 3" or "(1)2(".
// The first and last tokens are left to the evaluator.
bool check_adjacent_values(const TokenList& list) {
    for (int k = 1; k < list.count - 1; ++k) {
        if (list.type[k] != token_value) {
            continue;
        }
        if (touches_value_on_left(list.type[k - 1]) || touches_value_on_right(list.type[k + 1])) {
            raise_error(error_missing_operator, list.position[k]);
            return false;
        }
    }
    return true;
}

// The driver refuses control characters before a statement is cut out of its line; a statement
// that does not come through it (an equation of the nonlinear solver) is checked here, so the
// error points at the character itself rather than at the term it interrupts.
bool check_control_characters(const StatementText& text) {
    for (int i = 0; text.chars[i] != '\0'; ++i) {
        if (is_control_character(text.chars[i])) {
            raise_error(error_unrecognized_term, text.positions[i]);
            return false;
        }
    }
    return true;
}

}  // namespace

bool tokenize_statement(const StatementText& text, TokenList& list) {
    clear_token_list(list);
    if (!check_control_characters(text)) {
        return false;
    }
    const char* chars = text.chars;
    int k = 0;
    for (int i = 0; chars[i] != '\0'; ++i) {
        TokenType type = token_value;
        double re = 0.0;
        double im = 0.0;
        std::int32_t position = text.positions[i];
        if (is_ascii_digit(chars[i]) || chars[i] == '.') {
            if (!scan_value(text, i, re, im)) {
                return false;
            }
        } else {
            if (!lex_symbol(text, i, type, re, im)) {
                raise_error(error_unrecognized_term, position);
                return false;
            }
            position = text.positions[i];
        }
        if (k == token_capacity) {
            raise_error(error_too_many_operations, text.positions[i]);
            return false;
        }
        list.type[k] = type;
        list.value_re[k] = re;
        list.value_im[k] = im;
        list.position[k] = position;
        list.prev[k] = k - 1;
        list.next[k] = k + 1;
        ++k;
    }
    list.count = k;
    if (k > 0) {
        list.next[k - 1] = -1;
        list.first = 0;
        list.last = k - 1;
    }
    return check_adjacent_values(list);
}

bool tokenize_statement() {
    return tokenize_statement(StatementText{engine.statement, engine.position_map}, main_tokens);
}

}  // namespace numora
