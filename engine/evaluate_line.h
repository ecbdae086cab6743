// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "engine/trig_mode.h"

namespace numora {

// Evaluates one line as typed, in the trig mode: white space removed, statements split at ';', a
// '!' starts a comment. Returns true when every statement evaluated (the value is in
// engine.last_result); false when a statement failed (engine.error holds code and position in the
// typed line), when a control character other than white space stands before any '!' (2003 at
// its position; a NUL too, as the text's length tells where it ends), or when the non-blank text
// reaches position 255 (no code of its own). Sets nothing_evaluated to 1 when the line holds no
// statement; never sets it to 0. Clears engine.complex_mode and the iteration-name count first;
// engine.assignment_made is 1 afterwards when any statement of the line was an assignment.
// Allocates nothing.
[[nodiscard]] bool evaluate_line(std::string_view text, TrigMode mode, int& nothing_evaluated);

// Evaluates the white-space-free statement in engine.statement (engine.position_map filled):
// assignment split, lexer, evaluator, store. Returns true or false as evaluate_line; an empty
// statement fails with 2002. Only evaluate_line calls it.
[[nodiscard]] bool evaluate_statement(TrigMode mode);

}  // namespace numora
