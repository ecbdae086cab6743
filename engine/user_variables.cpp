// SPDX-License-Identifier: MIT
#include "engine/user_variables.h"

#include <cstring>

#include "engine/engine_state.h"
#include "engine/text_chars.h"

namespace numora {

// Keeps named complex values in one global table ordered by latest assignment, and takes
// statements such as x=2+3 apart. split_assignment checks the name and leaves the bare expression
// in engine.statement; once its value stands in engine.last_result, store_user_variable files it
// under that name at the front. Lookups run from slot 0 and stop at the first empty name, so a
// store has to keep the used slots together at the start. Refused names are reported through the
// engine's error state and a false return.
UserVariableTable user_variables;

namespace {

constexpr int max_name_length = variable_name_capacity - 1;

// Saves the entry, moves slots 0 to slot - 1 one place back and writes the saved entry to slot 0.
// The loop runs downward so that each entry is copied before it is overwritten: for slot 3, 2 goes
// to 3, 1 to 2 and 0 to 1.
void move_to_front(int slot) {
    char name[variable_name_capacity];
    std::memcpy(name, user_variables.names[slot], variable_name_capacity);
    const double re = user_variables.real_parts[slot];
    const double im = user_variables.imaginary_parts[slot];
    for (int k = slot; k > 0; --k) {
        std::memcpy(user_variables.names[k], user_variables.names[k - 1], variable_name_capacity);
        user_variables.real_parts[k] = user_variables.real_parts[k - 1];
        user_variables.imaginary_parts[k] = user_variables.imaginary_parts[k - 1];
    }
    std::memcpy(user_variables.names[0], name, variable_name_capacity);
    user_variables.real_parts[0] = re;
    user_variables.imaginary_parts[0] = im;
}

}  // namespace

void clear_user_variables() {
    user_variables = UserVariableTable{};
}

bool validate_variable_name(const char* text, int length, char (&name)[variable_name_capacity],
                            const std::int32_t* positions) {
    // Blank text is reported at the first position, so positions needs one entry even when length
    // is 0.
    std::int32_t error_position = positions[0];
    int name_length = 0;
    for (int k = 0; k < length; ++k) {
        const char c = text[k];
        if (is_white_space(c)) {
            continue;
        }
        if (!is_name_char(c)) {
            raise_error(error_variable_character, positions[k]);
            return false;
        }
        if (name_length == 0) {
            error_position = positions[k];
        }
        // Characters past the tenth are counted but not stored, so the length test below can
        // refuse the name without the buffer being overrun.
        if (name_length < max_name_length) {
            name[name_length] = c;
        }
        ++name_length;
    }
    name[name_length < max_name_length ? name_length : max_name_length] = '\0';

    if (name_length > max_name_length) {
        raise_custom_error("User Defined Variables are limited to 10 characters.", error_position);
        return false;
    }
    if (name_length == 0) {
        raise_error(error_variable_name_missing, error_position);
        return false;
    }
    if (!is_ascii_letter(name[0])) {
        raise_error(error_variable_first_character, error_position);
        return false;
    }
    if (same_name("pi", name, name_length)) {
        raise_error(error_variable_redefines_pi, error_position);
        return false;
    }
    if (same_name("e", name, name_length)) {
        raise_error(error_variable_redefines_e, error_position);
        return false;
    }
    return true;
}

bool validate_variable_name(const char* text, int length, char (&name)[variable_name_capacity]) {
    return validate_variable_name(text, length, name, engine.position_map);
}

bool split_assignment(char (&name)[variable_name_capacity]) {
    char* statement = engine.statement;
    int equals = -1;
    for (int k = 0; statement[k] != '\0'; ++k) {
        if (statement[k] != '=') {
            continue;
        }
        if (equals >= 0) {
            raise_error(error_more_than_one_equals, engine.position_map[k]);
            return false;
        }
        // The name is checked at the first '=', before a second one can be seen: 1x=2=3 reports
        // the name, a=2=3 the second '='.
        if (!validate_variable_name(statement, k, name)) {
            return false;
        }
        equals = k;
        engine.assignment_made = 1;
    }
    if (equals < 0) {
        return true;
    }
    // Copies upward, terminator included; the source lies ahead of the target, so nothing is
    // overwritten before it is read. In x=2+3, equals is 1 and statement[2] moves to statement[0].
    int k = 0;
    do {
        statement[k] = statement[equals + 1 + k];
        engine.position_map[k] = engine.position_map[equals + 1 + k];
    } while (statement[k++] != '\0');
    return true;
}

void store_user_variable(const char* name) {
    int length = static_cast<int>(std::strlen(name));
    if (length > max_name_length) {
        length = max_name_length;
    }
    // Without a match the last slot is taken: it is free unless the table is full, and then holds
    // the variable assigned longest ago.
    int slot = user_variable_slots - 1;
    for (int k = 0; k < user_variable_slots; ++k) {
        if (same_name(user_variables.names[k], name, length)) {
            slot = k;
            break;
        }
    }
    // Clearing the whole slot leaves a terminator after the at most 10 characters copied. name
    // must not point into this slot, which is wiped before the copy.
    std::memset(user_variables.names[slot], 0, variable_name_capacity);
    std::memcpy(user_variables.names[slot], name, static_cast<std::size_t>(length));
    user_variables.real_parts[slot] = engine.last_result.re;
    user_variables.imaginary_parts[slot] = engine.last_result.im;
    move_to_front(slot);
}

int find_user_variable(const char* name, int length) {
    for (int k = 0; k < user_variable_slots && user_variables.names[k][0] != '\0'; ++k) {
        if (same_name(user_variables.names[k], name, length)) {
            return k;
        }
    }
    return variable_not_found;
}

int find_user_variable(const char* name) {
    return find_user_variable(name, static_cast<int>(std::strlen(name)));
}

}  // namespace numora
