#pragma once

#include <cstdio>
#include <fstream>
#include <iostream>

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

}  // namespace numora::cli
