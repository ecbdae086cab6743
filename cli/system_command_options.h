#pragma once

#include <string>

#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/system_input.h"
#include "cli/system_table.h"
#include "storage/system_files.h"

namespace numora::cli {

// The arguments of `linear` and `nonlinear`: --unknowns N (2 to 6; with --table it may be left
// out and is then the number of rows), --table, the common options, and at most one FILE
// (standard input when absent or "-").
struct SystemCommandOptions {
    CommonOptions common;
    int unknowns = 0;
    bool table = false;
    const char* file = nullptr;
};

// Returns false after writing the problem and the usage line to standard error.
[[nodiscard]] bool parse_system_command(const char* usage, int argc, char** argv,
                                        SystemCommandOptions& options);

// How one kind of system is read, and what its messages call its parts.
template <typename Texts>
struct SystemReaders {
    SystemFileRead (*read_file)(ByteSource&, Texts&);
    TableRead (*read_table)(ByteSource&, Texts&);
    const char* file_kind;                  // "linear-system file"
    const char* table_row_cells;            // what a row of a table holds
    std::string (*text_of_line)(int line);  // the text a line of the system file holds
};

// Reads the system's texts from FILE or standard input, as a system file or with --table as a
// table, and refuses input it cannot take whole (see system_input.h). Returns exit_ok,
// exit_usage or exit_failure; with --table, options.unknowns is the number of rows afterwards.
template <typename Texts>
[[nodiscard]] int read_system_input(const char* command, const char* usage,
                                    const SystemReaders<Texts>& readers,
                                    SystemCommandOptions& options, Texts& texts) {
    InputFile file;
    if (!open_system_input(command, options.file, file)) {
        return exit_usage;
    }
    NulAsSubstitute in(file);
    int cut_line = -1;
    if (options.table) {
        const TableRead read = readers.read_table(in, texts);
        if (!read.result.ok()) {
            return refuse_input(command, options.file, read.result, "table");
        }
        if (const int status =
                check_table_shape(command, usage, read, options.unknowns, readers.table_row_cells);
            status != exit_ok) {
            return status;
        }
        cut_line = read.first_cut_line;
    } else {
        const SystemFileRead read = readers.read_file(in, texts);
        if (!read.result.ok()) {
            return refuse_input(command, options.file, read.result, readers.file_kind);
        }
        cut_line = read.first_cut_line;
    }
    return cut_line < 0 ? exit_ok : refuse_cut_text(command, readers.text_of_line(cut_line));
}

// The flow of `linear` and `nonlinear`: parses the arguments, reads the system's texts, then
// hands the texts to solve, which prints the outcome and returns the exit status.
template <typename Texts>
[[nodiscard]] int run_system_command(const char* command, const char* usage, int argc, char** argv,
                                     const SystemReaders<Texts>& readers,
                                     int (*solve)(const Texts&, const SystemCommandOptions&)) {
    SystemCommandOptions options;
    if (!parse_system_command(usage, argc, argv, options)) {
        return exit_usage;
    }
    static Texts texts;
    if (const int status = read_system_input(command, usage, readers, options, texts);
        status != exit_ok) {
        return status;
    }
    return solve(texts, options);
}

}  // namespace numora::cli
