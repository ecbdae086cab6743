// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

inline constexpr int history_limit = 200;          // what an insertion by an evaluation keeps
inline constexpr int history_capacity = 201;       // the history file may bring one more
inline constexpr int history_text_capacity = 256;  // 255 characters and the terminator

// The stored expressions of the expression box, newest at position 0. The main window shows
// them as the drop-down list of that box; the history file saves them between runs.
struct ExpressionHistory {
    char entries[history_capacity][history_text_capacity] = {};
    int count = 0;
};

extern ExpressionHistory expression_history;
// The newest stored expression with every whitespace character removed; empty at start-up.
extern char last_stored_expression[history_text_capacity];

// Empties the list and LastStoredExpression (start-up state, also for tests).
void clear_expression_history();

// Inserts text (cut to 255 characters) at position 0. A full list (201 entries) first loses
// the entry at position 200, so the result never exceeds the capacity. Returns the new count.
int insert_history_entry(const char* text);

// Removes the entry at position; positions outside the list are ignored.
void remove_history_entry(int position);

// What a successful evaluation does with its expression: when it differs, case-sensitively and
// with whitespace removed, from LastStoredExpression, the text as typed goes on top, it becomes
// the new LastStoredExpression, and a list of more than 200 entries loses the one at position
// 200. Returns true when the text was stored.
bool remember_expression(const char* typed);

// Copies text without its whitespace characters (blank, tab, LF, VT, FF, CR) into out, which
// has history_text_capacity bytes; at most 255 characters are kept.
void copy_without_whitespace(const char* text, char* out);

}  // namespace numora
