// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace numora {

inline constexpr int user_variable_slots = 20;
inline constexpr int variable_name_capacity = 11;  // 10 characters and the terminator
inline constexpr int variable_not_found = -1;

// Slot 0 holds the most recently assigned variable; free slots (empty name) are all at the end.
// Names are unique without regard to letter case.
struct UserVariableTable {
    char names[user_variable_slots][variable_name_capacity] = {};
    double real_parts[user_variable_slots] = {};
    double imaginary_parts[user_variable_slots] = {};
};

extern UserVariableTable user_variables;

// Every name empty, every value 0 + 0i.
void clear_user_variables();

// Splits "name=expression": when the statement (engine.statement, engine.position_map) holds an
// '=', validates the name before it into `name`, sets engine.assignment_made to 1 and shifts
// the expression, with its position_map entries, to the front. Returns true when the statement is
// no assignment or a valid one; false with EngineError set (2301 to 2306, or -1 with the length
// message) otherwise.
[[nodiscard]] bool split_assignment(char (&name)[variable_name_capacity]);

// Checks text[0..length) as a variable name (white space skipped) and copies it into `name`.
// positions maps each character of text to the typed line (the driver's position_map when
// omitted). Returns true, or false with EngineError set: 2303 at a character that is not a letter,
// digit or '_'; -1 with "User Defined Variables are limited to 10 characters."; 2302 when empty;
// 2301 when it does not start with a letter; 2306 for pi and 2305 for e in any letter case.
[[nodiscard]] bool validate_variable_name(const char* text, int length,
                                          char (&name)[variable_name_capacity],
                                          const std::int32_t* positions);
[[nodiscard]] bool validate_variable_name(const char* text, int length,
                                          char (&name)[variable_name_capacity]);

// Stores engine.last_result under a validated name and moves it to slot 0 (the name keeps the
// letter case given here). A new name when all slots are used drops the one in slot 19.
void store_user_variable(const char* name);

// Slot of the variable with that name (letter case ignored), or variable_not_found. The
// search stops at the first free slot.
[[nodiscard]] int find_user_variable(const char* name, int length);
[[nodiscard]] int find_user_variable(const char* name);

}  // namespace numora
