// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/complex_value.h"
#include "resources/error_codes.h"

namespace numora {

// Code from 2001 up: a catalog message; -1: the message is custom_error_text.
// Position: 0-based index into the line as typed; negative means none.
struct EngineError {
    std::int32_t code = -1;
    std::int32_t position = -1;
};

inline constexpr int custom_error_capacity = 256;  // 255 characters and the terminator
inline constexpr char default_custom_error_text[] =
    "Error message not given.  Please notify the author.";
inline constexpr double unset_result_value = 9999999.0;
inline constexpr int statement_capacity = 256;         // 255 characters and the terminator
inline constexpr int assignment_target_capacity = 11;  // 10 characters and the terminator

// The registers and flags of one evaluation. One instance for the whole process; the engine is
// not reentrant.
struct EngineState {
    EngineError error;
    char custom_error_text[custom_error_capacity] = {};
    int complex_mode = 0;
    int assignment_made = 0;
    ComplexValue last_result;
    // The current statement, white space removed, and for each of its characters the position
    // in the line as typed: every error position goes through this map.
    char statement[statement_capacity] = {};
    std::int32_t position_map[statement_capacity] = {};
    // The validated name of the current statement's assignment.
    char assignment_target[assignment_target_capacity] = {};
};

extern EngineState engine;

// Brings every process-wide table of the engine back to its start-up values (for tests): these
// registers, the token lists and iteration tables and the user-variable table.
void reset_engine_state();

// What every caller does before an evaluation: code -1 and the default custom text,
// so that a failure that sets no code of its own still has a message.
void prepare_evaluation();

void raise_error(std::int32_t code, std::int32_t position);
// Arithmetic and built-in functions know the code only; the evaluator adds the position.
void set_error_code(std::int32_t code);
// Code -1 with a composed text, cut to 255 characters.
void raise_custom_error(const char* text, std::int32_t position);

// The error record as everything outside the engine reads it after a failed evaluation: code,
// position in the typed line, and the message shown for it (the catalog text when the code is 1
// or more, otherwise custom_error_text).
struct ErrorReport {
    std::int32_t code;
    std::int32_t position;
    const char* message;
};
[[nodiscard]] ErrorReport error_report();

}  // namespace numora
