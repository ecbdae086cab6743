// Placeholder until the iteration functions land: every call is refused.
#include "engine/iteration_functions.h"

#include "engine/engine_state.h"
#include "engine/token_list.h"

namespace numora {

int evaluate_iteration_function(std::int32_t function_slot, std::int32_t) {
    raise_error(2404, main_tokens.position[function_slot]);
    return 0;
}

}  // namespace numora
