// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <vector>

#include "cli/common_options.h"

namespace numora::cli {

// The options a command may take, as a set of bits; --help is every command's.
enum CommandOption : unsigned {
    option_trig_mode = 1u << 0,   // --degrees, --radians
    option_precision = 1u << 1,   // --precision N
    option_e_format = 1u << 2,    // --e-format
    option_json = 1u << 3,        // --json
    option_expression = 1u << 4,  // -e EXPR, repeatable
    option_unknowns = 1u << 5,    // --unknowns N
    option_table = 1u << 6,       // --table
};

inline constexpr unsigned computing_options =
    option_trig_mode | option_precision | option_e_format | option_json;

inline constexpr int max_operands = 4;

// What a command's command line may hold and what its help says; one row of the command table
// (command_table.h).
struct CommandSpec {
    const char* name;
    unsigned options;
    // The operands' names, as the messages call them; the first `required` must be given.
    const char* operands[max_operands];
    int required;
    const char* synopsis;     // after the command's name
    const char* description;  // lines indented by six blanks
};

// A command line, parsed.
struct CommandLine {
    const CommandSpec* command = nullptr;  // what it was parsed for
    CommonOptions common;
    std::vector<const char*> expressions;  // -e, in order
    std::vector<const char*> operands;
    int unknowns = 0;  // 0: not given
    bool table = false;
};

enum class ParseOutcome { run, help_shown, usage_error };

// Reads argv[1..argc) (argv[0] is the command's name) in the conventional way: long options
// with their values as "--precision=4" or "--precision 4", options and operands in any order,
// "--" ending the options. An argument of "-" or one that starts with '-' and then anything but
// a letter (such as -40 or -.5) is an operand. --help prints the command's help on standard
// output (help_shown). A mistake writes "numora-cli COMMAND: WHAT" and the usage line to
// standard error (usage_error): an unknown option, a missing or invalid value, both --degrees
// and --radians, an operand missing or too many.
// Whether text is a whole number from low to high, in value; nothing else may follow it.
[[nodiscard]] bool parse_integer(const char* text, int low, int high, int& value);

[[nodiscard]] ParseOutcome parse_command_line(const CommandSpec& spec, int argc, char** argv,
                                              CommandLine& line);

// The help lines of the options in the set, a line each.
void print_option_help(unsigned options, std::FILE* out);

// "usage: numora-cli NAME SYNOPSIS", the description and the options, for --help.
void print_command_help(const CommandSpec& spec, std::FILE* out);

// "usage: numora-cli NAME SYNOPSIS", the line that follows a mistake on standard error.
void print_usage_line(const CommandSpec& spec);

// A mistake found after parsing: "numora-cli COMMAND: MESSAGE" and the usage line on standard
// error. Returns exit_usage.
[[nodiscard]] int usage_error(const CommandSpec& spec, const char* message);

}  // namespace numora::cli
