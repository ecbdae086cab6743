// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string_view>

#include "cli/command_line.h"

namespace numora::cli {

struct Command {
    CommandSpec spec;
    int (*run)(const CommandLine& line);
};

// The command of that name, or nullptr.
[[nodiscard]] const Command* find_command(std::string_view name);

// The program's usage: its forms, every command with its synopsis and description, how options
// are written and the exit statuses.
void print_program_usage(std::FILE* out);

}  // namespace numora::cli
