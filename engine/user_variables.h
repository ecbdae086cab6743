#pragma once

#include <cstdint>

namespace numora {

inline constexpr int user_variable_slots = 20;
inline constexpr int variable_name_capacity = 11;  // 10 characters and the terminator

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

}  // namespace numora
