#pragma once

namespace numora {

// Evaluates one line as typed: white space removed, statements split at ';', a '!' starts a
// comment. Returns 0 when every statement evaluated (the value is in engine.last_result),
// 1 when a statement failed (engine.error holds code and position in the typed line).
// Sets nothing_evaluated to 1 when the line holds no statement; never sets it to 0.
[[nodiscard]] int evaluate_line(const char* text, int& nothing_evaluated);

}  // namespace numora
