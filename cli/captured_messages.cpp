#include "cli/captured_messages.h"

#include <cstdio>
#include <cstdlib>

namespace numora::cli {

void CapturingPlatform::exit_process(int exit_code) {
    // Only a fatal error ends the process from inside the core; say why before going.
    if (!last_message.empty()) {
        std::fprintf(stderr, "%s\n", last_message.c_str());
    }
    std::fflush(nullptr);
    std::exit(exit_code);
}

}  // namespace numora::cli
