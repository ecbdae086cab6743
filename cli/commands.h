#pragma once

namespace numora::cli {

// Each subcommand takes the arguments after its name and returns the process exit status:
// 0 success, 1 a failed computation, 2 a usage error.
int run_eval(int argc, char** argv);
int run_units(int argc, char** argv);
int run_convert(int argc, char** argv);
int run_linear(int argc, char** argv);
int run_nonlinear(int argc, char** argv);
int run_base(int argc, char** argv);

inline constexpr int exit_ok = 0;
inline constexpr int exit_failure = 1;
inline constexpr int exit_usage = 2;

}  // namespace numora::cli
