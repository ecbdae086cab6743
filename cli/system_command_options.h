#pragma once

#include "cli/common_options.h"

namespace numora::cli {

// The arguments of `linear` and `nonlinear`: --unknowns N (2 to 6), the common options, and
// at most one FILE (standard input when absent).
struct SystemCommandOptions {
    CommonOptions common;
    int unknowns = 0;
    const char* file = nullptr;
};

// Returns false after writing the problem and the usage line to standard error.
[[nodiscard]] bool parse_system_command(const char* usage, int argc, char** argv,
                                        SystemCommandOptions& options);

}  // namespace numora::cli
