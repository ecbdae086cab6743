// SPDX-License-Identifier: MIT
#include "cli/system_input.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "cli/commands.h"
#include "solvers/linear_system_cells.h"

namespace numora::cli {
namespace {

// Carries a command's input from its opening to its acceptance or refusal. open_input picks the
// source, NulAsSubstitute filters the bytes as they are read, and the remaining functions turn a
// failed read, a misshapen table or a cut text into a message and an exit status for the caller to
// return.
constexpr unsigned char substitute = 0x1A;

}  // namespace

bool is_standard_input(const char* file) {
    return file == nullptr || std::strcmp(file, "-") == 0;
}

SourceRead NulAsSubstitute::read(unsigned char* buffer, std::size_t size) {
    const SourceRead got = in_.read(buffer, size);
    // Only the first got.count bytes were delivered by this read, so the rest of the buffer is
    // left alone.
    for (std::size_t i = 0; i < got.count; ++i) {
        if (buffer[i] == 0) {
            buffer[i] = substitute;
        }
    }
    return got;
}

bool open_input(const char* command, const char* file, InputFile& in) {
    if (is_standard_input(file)) {
        in.read_from(STDIN_FILENO);
        return true;
    }
    const ReadResult opened = in.open(file);
    if (!opened.ok()) {
        std::fprintf(stderr, "numora-cli %s: cannot open '%s': %s\n", command, file,
                     read_failure_reason(opened).c_str());
        return false;
    }
    return true;
}

int refuse_input(const char* command, const char* file, const ReadResult& result,
                 const char* kind) {
    std::string name = "standard input";
    if (!is_standard_input(file)) {
        // A file name is quoted, while the words standard input stay bare.
        name.assign(1, '\'').append(file).append(1, '\'');
    }
    if (result.status == ReadStatus::too_long) {
        std::fprintf(stderr, "numora-cli %s: cannot read %s: longer than any %s\n", command,
                     name.c_str(), kind);
    } else {
        std::fprintf(stderr, "numora-cli %s: cannot read %s: %s\n", command, name.c_str(),
                     read_failure_reason(result).c_str());
    }
    return exit_failure;
}

int check_table_shape(const CommandSpec& command, const TableRead& read, int& unknowns,
                      const char* row_cells) {
    char message[160];
    // The row count is judged first, so one row with --unknowns 3 is reported as too few rows, not
    // as a mismatch. More than 6 rows do not get here from the table readers, which report them as
    // too_long.
    if (read.rows < 2) {
        std::snprintf(message, sizeof message, "the table has %d row%s; a system has 2 to %d",
                      read.rows, read.rows == 1 ? "" : "s", max_unknowns);
    } else if (unknowns != 0 && unknowns != read.rows) {
        std::snprintf(message, sizeof message, "--unknowns is %d, but the table has %d rows",
                      unknowns, read.rows);
    } else if (read.wrong_line >= 0) {
        std::snprintf(message, sizeof message, "line %d has %d cell%s; each row needs %d (%s)",
                      read.wrong_line + 1, read.wrong_line_cells,
                      read.wrong_line_cells == 1 ? "" : "s", read.cells_per_row, row_cells);
    } else {
        // Reached only when every test has passed; a refused table leaves unknowns unchanged.
        unknowns = read.rows;
        return exit_ok;
    }
    return usage_error(command, message);
}

int refuse_cut_text(const char* command, const std::string& what) {
    // The capacity includes the terminator, hence one character less in the message.
    std::fprintf(stderr, "numora-cli %s: %s holds more than %d characters\n", command, what.c_str(),
                 cell_text_capacity - 1);
    return exit_failure;
}

}  // namespace numora::cli
