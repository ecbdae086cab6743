// SPDX-License-Identifier: MIT
#include "engine/token_list.h"

namespace numora {

TokenList main_tokens;
IterationNames iteration_names;
ComplexValue iteration_values[iteration_name_slots];

void clear_token_list(TokenList& list) {
    // The lexer writes every field of the slots it fills; empty slots need only say so.
    for (int k = 0; k < token_capacity; ++k) {
        list.type[k] = token_empty;
        list.position[k] = -1;
    }
    list.first = -1;
    list.last = -1;
    list.count = 0;
}

void reset_token_tables() {
    clear_token_list(main_tokens);
    iteration_names = IterationNames{};
    for (ComplexValue& value : iteration_values) {
        value = ComplexValue{};
    }
}

}  // namespace numora
