#include "engine/token_list.h"

namespace numora {

TokenList main_tokens;
IterationNames iteration_names;
ComplexValue iteration_values[iteration_name_slots];

void clear_token_list(TokenList& list) {
    for (int k = 0; k < token_capacity; ++k) {
        list.value_re[k] = unset_token_value;
        list.value_im[k] = unset_token_value;
        list.type[k] = token_empty;
        list.position[k] = -1;
        list.next[k] = -1;
        list.prev[k] = -1;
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
