// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "cli/command_line.h"
#include "cli/system_table.h"
#include "storage/byte_source.h"
#include "storage/input_file.h"

namespace numora::cli {

// The texts of a system are stored with a terminator, where a NUL would end its text early and
// hide what follows. It is handed on as SUB (0x1A) instead: a control character too, which the
// engine refuses at the same place as it refuses the NUL when it sees one.
class NulAsSubstitute final : public ByteSource {
  public:
    explicit NulAsSubstitute(ByteSource& in) : in_(in) {}
    [[nodiscard]] SourceRead read(unsigned char* buffer, std::size_t size) override;

  private:
    ByteSource& in_;
};

// The steps of reading a command's input (the lines of eval, a system) that do not depend on its
// kind. Each writes its message, "numora-cli COMMAND: ...", to standard error.

// Whether FILE stands for standard input: none given, or "-".
[[nodiscard]] bool is_standard_input(const char* file);

// Opens FILE, or takes standard input when there is none or it is "-". False when FILE cannot be
// opened ("cannot open 'FILE': REASON", a usage error).
[[nodiscard]] bool open_input(const char* command, const char* file, InputFile& in);

// A read that failed, or input longer than any valid one of its kind ("linear-system file",
// "table"). Returns exit_failure.
[[nodiscard]] int refuse_input(const char* command, const char* file, const ReadResult& result,
                               const char* kind);

// A table of other than 2 to 6 rows, of another number than --unknowns gives, or with a row of
// the wrong number of cells (row_cells says what a row holds) is a usage error: the usage line
// follows the message. Returns exit_ok, with unknowns set to the number of rows, or exit_usage.
[[nodiscard]] int check_table_shape(const CommandSpec& command, const TableRead& read,
                                    int& unknowns, const char* row_cells);

// A text longer than 255 characters, named by `what` ("the equation on row 2"), is refused
// rather than solved cut. Returns exit_failure.
[[nodiscard]] int refuse_cut_text(const char* command, const std::string& what);

}  // namespace numora::cli
