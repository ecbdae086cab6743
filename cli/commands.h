// SPDX-License-Identifier: MIT
#pragma once

#include "cli/command_line.h"

namespace numora::cli {

// Each subcommand takes its parsed command line and returns the process exit status:
// 0 success, 1 a failed computation, 2 a usage error.
int run_eval(const CommandLine& line);
int run_functions(const CommandLine& line);
int run_units(const CommandLine& line);
int run_convert(const CommandLine& line);
int run_linear(const CommandLine& line);
int run_nonlinear(const CommandLine& line);
int run_base(const CommandLine& line);
int run_table(const CommandLine& line);

inline constexpr int exit_ok = 0;
inline constexpr int exit_failure = 1;
inline constexpr int exit_usage = 2;

}  // namespace numora::cli
