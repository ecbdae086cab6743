#include "cli/engine_error_output.h"

#include <cstdio>

#include "cli/json_output.h"
#include "engine/engine_state.h"

namespace numora::cli {

void print_engine_error(bool json) {
    const ErrorReport error = error_report();
    const int code = static_cast<int>(error.code);
    const int position = static_cast<int>(error.position);
    const char* message = error.message;
    if (json) {
        std::printf("{\"status\":\"error\",\"code\":%d,\"position\":%d,\"message\":%s}\n", code,
                    position, json_string(message).c_str());
    } else {
        std::printf("error %d at %d: %s\n", code, position, message);
    }
}

}  // namespace numora::cli
