// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/complex_value.h"
#include "engine/token_list.h"
#include "engine/trig_mode.h"

namespace numora {

struct CompiledProgram;

inline constexpr int max_iteration_arguments = 5;

// A call of integ, slope, root or rootc read and checked, ready for its numeric routine.
struct IterationCall {
    TokenType kind = token_empty;
    int count = 0;  // arguments
    // arguments[1..count-1]: the values of the arguments after the first.
    ComplexValue arguments[max_iteration_arguments];
    std::int32_t call_position = -1;
    // Where the numeric routines' errors point: the first argument's first operation, or the
    // call when it has none.
    std::int32_t integrand_position = -1;
    // The first argument compiled in the trig mode, @x its iteration variable 0; the iteration
    // functions' own program, which the next call overwrites.
    CompiledProgram* integrand = nullptr;
};

// The closing parenthesis of the iteration-function call named by slot function_slot of the
// list, after the checks the evaluator makes before it hands a call over: a '(' after the name
// (2406), its ')' (2408), something between them (2402), no other iteration function inside
// (2403); each raised at the name, the last at the inner function. Returns the slot, or -1 with
// EngineError set.
[[nodiscard]] std::int32_t find_iteration_call_end(const TokenList& list,
                                                   std::int32_t function_slot);

// What evaluate_iteration_function does before it computes: the arguments split, those after
// the first compiled and run, the first compiled, then check_iteration_arguments. Returns true
// with the call, or false with EngineError set (the codes below, but not those of the numeric
// routines).
[[nodiscard]] bool read_iteration_call(std::int32_t function_slot, std::int32_t close_slot,
                                       TrigMode mode, IterationCall& call);

// Evaluates the call of integ, slope, root or rootc whose name token is main_tokens slot
// function_slot and whose closing parenthesis is slot close_slot. The evaluator has checked
// that '(' follows the name, that something lies between the parentheses and that no other
// iteration function lies inside.
// On success the name token has become a value token (type 0) holding the call's value in
// both value parts, and 1 is returned; on failure EngineError is set and 0 is returned. It
// never unlinks tokens of main_tokens: the evaluator removes the call's other tokens afterwards.
// Each argument is copied into a token list of the iteration functions' own and compiled
// once in the trig mode; the first is then only run, with @x taken from iteration_values[0].
//
// Errors at the call position: 2019 (more than 256 tokens walked), 2404 (not one of the four),
// 2405 (an empty argument, at the comma after it for the first argument and at the comma in
// front of it for the others), 2407 (@x in an argument after the first), 2410 (more than five
// arguments), 2411 (slope, root or rootc without @x), 2423, 2425, 2441, 2442, 2452, 2453, 2470
// (argument counts and complex arguments). The numeric routines place theirs at the position
// of the first argument's first operation (at the call position when it has none).
[[nodiscard]] bool evaluate_iteration_function(std::int32_t function_slot, std::int32_t close_slot,
                                               TrigMode mode);

// The checks of integ, slope, root and rootc on their arguments before they compute, in the
// order the functions make them: the number of arguments (2423, 2441, 2452, 2470), a complex
// limit or point (2425, 2442, 2453), then @x in the first argument (2411; integ takes a constant),
// each raised at the call position; 2404 for any other kind. values[1..count-1] are the values
// of the arguments after the first. Returns true when they pass.
[[nodiscard]] bool check_iteration_arguments(TokenType kind, int count, const ComplexValue* values,
                                             bool has_variable, std::int32_t call_position);

// Copies main_tokens from slot first to slot last, following the links, into slots 0, 1, ...
// of `list`, keeping type, values and position and linking them in order; list.first becomes
// 0, list.last and list.count the last slot used. Returns true, or false with 2019 raised at the
// position of `first` when more than 256 tokens would be copied or `last` is not reached.
[[nodiscard]] bool copy_token_range(std::int32_t first, std::int32_t last, TokenList& list);

// Tells in `contains` whether a token of main_tokens from slot first to slot last is an
// iteration variable, and returns true; false with 2019 raised at the position of `first` after
// more than 256 links.
[[nodiscard]] bool contains_iteration_variable(std::int32_t first, std::int32_t last,
                                               bool& contains);

}  // namespace numora
