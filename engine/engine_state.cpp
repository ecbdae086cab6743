// SPDX-License-Identifier: MIT
#include "engine/engine_state.h"

#include <cstring>

#include "engine/text_chars.h"
#include "engine/token_list.h"
#include "engine/user_variables.h"
#include "resources/string_table.h"

namespace numora {

// Holds the one process-wide set of evaluation registers and the functions that reset them, record
// a failure in them and read it back. A failure is a code with a position, and the code alone
// decides whether the reported message comes from the catalog or the custom text buffer.
EngineState engine;

void reset_engine_state() {
    engine = EngineState{};
    reset_token_tables();
    clear_user_variables();
}

void prepare_evaluation() {
    engine.error.code = -1;
    std::memcpy(engine.custom_error_text, default_custom_error_text,
                sizeof default_custom_error_text);
}

void raise_error(std::int32_t code, std::int32_t position) {
    engine.error.code = code;
    engine.error.position = position;
}

void set_error_code(std::int32_t code) {
    // The position keeps whatever the last raise stored.
    engine.error.code = code;
}

void raise_custom_error(const char* text, std::int32_t position) {
    copy_cut(engine.custom_error_text, custom_error_capacity, text);
    raise_error(-1, position);
}

ErrorReport error_report() {
    const EngineError& error = engine.error;
    return {error.code, error.position,
            error.code >= 1 ? string_resource(error.code) : engine.custom_error_text};
}

}  // namespace numora
