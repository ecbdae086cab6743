// SPDX-License-Identifier: MIT
#include "storage/expression_history.h"

#include <cstring>

#include "engine/text_chars.h"

namespace numora {

// Keeps the typed expressions with the newest at position 0, and beside them the last one without
// its whitespace. remember_expression compares against that text and, if it differs, inserts the
// expression as typed and trims the list. insert_history_entry alone leaves the text unchanged, so
// a caller filling the list directly has to set it.
ExpressionHistory expression_history;
char last_stored_expression[history_text_capacity] = {};

void clear_expression_history() {
    expression_history.count = 0;
    expression_history.entries[0][0] = '\0';
    last_stored_expression[0] = '\0';
}

int insert_history_entry(const char* text) {
    ExpressionHistory& history = expression_history;
    // Copied first because text may point into the list itself, whose entries move below.
    char copy[history_text_capacity];
    copy_cut(copy, history_text_capacity, text);
    if (history.count == history_capacity) {
        remove_history_entry(history_limit - 1);  // position 200 once the new entry is on top
    }
    // Runs from the end down, so each entry is copied on before it is overwritten.
    for (int i = history.count; i > 0; --i) {
        std::memcpy(history.entries[i], history.entries[i - 1], history_text_capacity);
    }
    std::memcpy(history.entries[0], copy, history_text_capacity);
    return ++history.count;
}

void remove_history_entry(int position) {
    ExpressionHistory& history = expression_history;
    if (position < 0 || position >= history.count) {
        return;
    }
    for (int i = position; i + 1 < history.count; ++i) {
        std::memcpy(history.entries[i], history.entries[i + 1], history_text_capacity);
    }
    --history.count;
}

bool remember_expression(const char* typed) {
    char squeezed[history_text_capacity];
    copy_without_whitespace(typed, squeezed);
    // Only the last expression is compared, so an older one can be stored again.
    if (std::strcmp(squeezed, last_stored_expression) == 0) {
        return false;
    }
    // A full list already lost its position-200 entry inside the insertion.
    const bool was_full = expression_history.count == history_capacity;
    const int count = insert_history_entry(typed);
    std::memcpy(last_stored_expression, squeezed, history_text_capacity);
    // Growing from 200 to 201 entries drops the oldest, at position 200.
    if (!was_full && count > history_limit) {
        remove_history_entry(history_limit);
    }
    return true;
}

void copy_without_whitespace(const char* text, char* out) {
    std::size_t length = 0;
    // The limit counts the characters kept, so whitespace uses up none of the room. out must hold
    // history_text_capacity bytes.
    for (const char* c = text; *c != '\0' && length < history_text_capacity - 1; ++c) {
        if (!is_white_space(*c)) {
            out[length++] = *c;
        }
    }
    out[length] = '\0';
}

}  // namespace numora
