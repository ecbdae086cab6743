// SPDX-License-Identifier: MIT
#include "cli/engine_error_output.h"

#include <cstdio>

#include "cli/json_output.h"
#include "engine/engine_state.h"

namespace numora::cli {

// Writes one error as a single line on standard output; the parameterless form reads the engine's
// current report and passes its fields on.
void print_engine_error(bool json) {
    const ErrorReport error = error_report();
    print_error(error.code, error.position, error.message, json);
}

void print_error(int code, int position, const char* message, bool json) {
    if (json) {
        // json_string supplies the quotes around the message, so the format has none there.
        std::printf("{\"status\":\"error\",\"code\":%d,\"position\":%d,\"message\":%s}\n", code,
                    position, json_string(message).c_str());
    } else {
        std::printf("error %d at %d: %s\n", code, position, message);
    }
}

}  // namespace numora::cli
