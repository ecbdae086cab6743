// SPDX-License-Identifier: MIT
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "cli/command_table.h"
#include "cli/commands.h"
#include "cli/standard_output.h"
#include "cli/terminal_interrupt.h"

namespace {

using numora::cli::exit_ok;
using numora::cli::exit_usage;

int run(int argc, char** argv) {
    if (argc < 2) {
        numora::cli::print_program_usage(stderr);
        return exit_usage;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0 ||
        std::strcmp(argv[1], "help") == 0) {
        numora::cli::print_program_usage(stdout);
        return exit_ok;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::puts("numora-cli " NUMORA_VERSION);
        return exit_ok;
    }
    const numora::cli::Command* command = numora::cli::find_command(argv[1]);
    if (command == nullptr) {
        std::fprintf(stderr, "numora-cli: unknown command '%s'\n\n", argv[1]);
        numora::cli::print_program_usage(stderr);
        return exit_usage;
    }
    numora::cli::CommandLine line;
    switch (numora::cli::parse_command_line(command->spec, argc - 1, argv + 1, line)) {
        case numora::cli::ParseOutcome::run:
            return command->run(line);
        case numora::cli::ParseOutcome::help_shown:
            return exit_ok;
        case numora::cli::ParseOutcome::usage_error:
            break;
    }
    return exit_usage;
}

}  // namespace

int main(int argc, char** argv) {
    // The progress line of integ and root is for someone watching a terminal, not for a log;
    // Ctrl-C at the terminal cancels them through it.
    static numora::cli::InterruptiblePlatform console(isatty(STDERR_FILENO) == 1);
    numora::install_platform(console);
    // Every command's answers are lost if standard output fails; that is checked once, here.
    return numora::cli::finish_standard_output(run(argc, argv));
}
