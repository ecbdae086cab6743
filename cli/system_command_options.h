#pragma once

#include <cstdio>
#include <fstream>
#include <iostream>

#include "cli/commands.h"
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

// Reads the system's texts from FILE, or from standard input when there is none, with the
// storage module's reader. Returns false after writing to standard error that FILE cannot
// be opened.
template <typename Texts>
[[nodiscard]] bool read_system_input(const char* command, const SystemCommandOptions& options,
                                     void (*reader)(std::istream&, Texts&), Texts& texts) {
    if (options.file == nullptr) {
        reader(std::cin, texts);
        return true;
    }
    std::ifstream in(options.file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "numora-cli %s: cannot open '%s'\n", command, options.file);
        return false;
    }
    reader(in, texts);
    return true;
}

// The flow of `linear` and `nonlinear`: parses the arguments (exit_usage when they are wrong),
// reads the system's texts (exit_failure when FILE cannot be opened), applies the common options,
// then hands the texts to solve, which prints the outcome and returns the exit status.
template <typename Texts>
[[nodiscard]] int run_system_command(const char* command, const char* usage, int argc, char** argv,
                                     void (*reader)(std::istream&, Texts&),
                                     int (*solve)(const Texts&, const SystemCommandOptions&)) {
    SystemCommandOptions options;
    if (!parse_system_command(usage, argc, argv, options)) {
        return exit_usage;
    }
    static Texts texts;
    if (!read_system_input(command, options, reader, texts)) {
        return exit_failure;
    }
    apply_common_options(options.common);
    return solve(texts, options);
}

}  // namespace numora::cli
