// SPDX-License-Identifier: MIT
#include "storage/system_files.h"

#include "storage/line_end_translation.h"

namespace numora {
namespace {

// Reads the lines of one file in order, noting the first that had to be cut.
class SystemFileLines {
  public:
    // The byte limit is the number of lines times 257, the most one line can take with its CR LF:
    // 42 lines allow 10794 bytes and 18 lines allow 4626. The cast comes before the product, so it
    // is computed as a size and not as an int.
    SystemFileLines(ByteSource& in, int lines)
        : reader_(in, static_cast<std::size_t>(lines) * system_file_line_bytes) {}

    void next(char (&text)[cell_text_capacity]) {
        if (read_line(reader_, text, sizeof text).cut && read_.first_cut_line < 0) {
            read_.first_cut_line = line_;
        }
        ++line_;
    }

    // After the last line only line ends may follow; anything else is a line too many.
    [[nodiscard]] SystemFileRead finish() {
        int byte = reader_.next();
        while (byte == '\n' || byte == '\r') {
            byte = reader_.next();
        }
        // The result is taken after the trailing line ends are read, so a failure met while
        // skipping them still counts.
        read_.result = reader_.result();
        // A value of 0 or more is a real character that is no line end, and it replaces the
        // reader's own result.
        if (byte >= 0) {
            read_.result = {ReadStatus::too_long, 0};
        }
        return read_;
    }

  private:
    TranslatedReader reader_;
    SystemFileRead read_;
    int line_ = 0;
};

}  // namespace

SystemFileRead read_linear_system_file(ByteSource& in, LinearSystemCells& cells) {
    SystemFileLines lines(in, linear_system_file_lines);
    for (int row = 0; row < max_unknowns; ++row) {
        for (auto& cell : cells.a[row]) {
            lines.next(cell);
        }
        lines.next(cells.b[row]);
    }
    const SystemFileRead read = lines.finish();
    // The cells are already filled when finish() judges the file, so a refusal has to clear them
    // again. The caller still gets first_cut_line as it was noted.
    if (!read.result.ok()) {
        cells = LinearSystemCells{};
    }
    return read;
}

SystemFileRead read_nonlinear_system_file(ByteSource& in, NonlinearSystemTexts& texts) {
    SystemFileLines lines(in, nonlinear_system_file_lines);
    for (NonlinearSystemRow& row : texts.rows) {
        lines.next(row.equation);
        lines.next(row.unknown_name);
        lines.next(row.guess);
    }
    const SystemFileRead read = lines.finish();
    if (!read.result.ok()) {
        texts = NonlinearSystemTexts{};
    }
    return read;
}

bool write_linear_system_file(std::ostream& out, const LinearSystemCells& cells) {
    TranslatingWriter writer(out);
    for (int row = 0; row < max_unknowns; ++row) {
        for (int column = 0; column < max_unknowns; ++column) {
            // The limit leaves out the place of the terminating zero, matching the 255 characters
            // that reading keeps.
            writer.write_line(cells.a[row][column], cell_text_capacity - 1);
        }
        writer.write_line(cells.b[row], cell_text_capacity - 1);
    }
    // The flush comes before the status is asked for, so that a failure to hand over buffered
    // bytes can still show in it.
    out.flush();
    return writer.ok();
}

bool write_nonlinear_system_file(std::ostream& out, const NonlinearSystemTexts& texts) {
    TranslatingWriter writer(out);
    for (const NonlinearSystemRow& row : texts.rows) {
        writer.write_line(row.equation, cell_text_capacity - 1);
        writer.write_line(row.unknown_name, cell_text_capacity - 1);
        writer.write_line(row.guess, cell_text_capacity - 1);
    }
    out.flush();
    return writer.ok();
}

}  // namespace numora
