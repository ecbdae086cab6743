#pragma once

#include <cstdint>

namespace numora {

// Evaluates the call of integ, slope, root or rootc whose name token is main_tokens slot
// function_slot and whose closing parenthesis is slot close_slot. The evaluator has checked
// that '(' follows the name, that something lies between the parentheses and that no other
// iteration function lies inside.
// On success the name token has become a value token (type 0) holding the call's value in
// both value parts, and 1 is returned; on failure EngineError is set and 0 is returned. It
// never unlinks tokens of main_tokens: the evaluator removes the call's other tokens afterwards.
// It may compile and run its arguments with compile_expression and run_program on a TokenList
// and a CompiledProgram of its own, with @x taken from iteration_values[0].
[[nodiscard]] int evaluate_iteration_function(std::int32_t function_slot, std::int32_t close_slot);

}  // namespace numora
