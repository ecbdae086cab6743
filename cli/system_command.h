// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "cli/commands.h"
#include "cli/system_input.h"
#include "cli/system_table.h"
#include "storage/system_files.h"

namespace numora::cli {

// How one kind of system is read, and what its messages call its parts.
template <typename Texts>
struct SystemReaders {
    SystemFileRead (*read_file)(ByteSource&, Texts&);
    TableRead (*read_table)(ByteSource&, Texts&);
    const char* file_kind;                  // "linear-system file"
    const char* table_row_cells;            // what a row of a table holds
    std::string (*text_of_line)(int line);  // the text a line of the system file holds
};

// The command line of `linear` and `nonlinear`: --unknowns N (2 to 6; with --table it may be left
// out and is then the number of rows), --table, the common options, and at most one FILE
// (standard input when absent or "-").
struct SystemCommand {
    const CommandSpec& spec;
    CommonOptions common;
    int unknowns;
    bool table;
    const char* file;
};

// Reads the system's texts from FILE or standard input, as a system file or with --table as a
// table, and refuses input it cannot take whole (see system_input.h). Returns exit_ok,
// exit_usage or exit_failure; with --table, command.unknowns is the number of rows afterwards.
template <typename Texts>
[[nodiscard]] int read_system_input(const SystemReaders<Texts>& readers, SystemCommand& command,
                                    Texts& texts) {
    const char* name = command.spec.name;
    InputFile file;
    if (!open_input(name, command.file, file)) {
        return exit_usage;
    }
    NulAsSubstitute in(file);
    int cut_line = -1;
    if (command.table) {
        const TableRead read = readers.read_table(in, texts);
        if (!read.result.ok()) {
            return refuse_input(name, command.file, read.result, "table");
        }
        if (const int status =
                check_table_shape(command.spec, read, command.unknowns, readers.table_row_cells);
            status != exit_ok) {
            return status;
        }
        cut_line = read.first_cut_line;
    } else {
        const SystemFileRead read = readers.read_file(in, texts);
        if (!read.result.ok()) {
            return refuse_input(name, command.file, read.result, readers.file_kind);
        }
        cut_line = read.first_cut_line;
    }
    return cut_line < 0 ? exit_ok : refuse_cut_text(name, readers.text_of_line(cut_line));
}

// The flow of `linear` and `nonlinear`: checks the command line, reads the system's texts, then
// hands the texts to solve, which prints the outcome and returns the exit status.
template <typename Texts>
[[nodiscard]] int run_system_command(const CommandLine& line, const SystemReaders<Texts>& readers,
                                     int (*solve)(const Texts&, const SystemCommand&)) {
    if (line.unknowns == 0 && !line.table) {
        return usage_error(*line.command, "--unknowns N is required without --table");
    }
    SystemCommand command{*line.command, line.common, line.unknowns, line.table,
                          line.operands.empty() ? nullptr : line.operands[0]};
    static Texts texts;
    if (const int status = read_system_input(readers, command, texts); status != exit_ok) {
        return status;
    }
    return solve(texts, command);
}

}  // namespace numora::cli
