// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

#include "solvers/linear_system_cells.h"
#include "solvers/nonlinear_system_texts.h"
#include "storage/byte_source.h"

namespace numora::cli {

// The plain tables of `linear --table` and `nonlinear --table`: a row per line (LF, CR LF or a
// lone CR), its cells separated by tabs; empty lines after the last row are ignored. A linear
// row holds the N cells of [A] and then its {b} cell, N being the number of rows; a nonlinear
// row holds the equation, the name of the row's unknown and its guess. Every text of the
// system is set, those beyond the table to empty ones, as the system files do.
struct TableRead {
    // ok; too_long when the table has more than 6 rows or more bytes than a table of 6 rows
    // with cells of 255 characters; read_error. The texts are all empty unless ok.
    ReadResult result;
    int rows = 0;
    int cells_per_row = 0;     // what each row must hold: N + 1, or 3
    int wrong_line = -1;       // 0-based line of the first row of another number of cells
    int wrong_line_cells = 0;  // the number it has
    int first_cut_line = -1;   // a text over 255 characters, as the line of the system file
                               // that would hold it (see SystemFileRead); -1: none
};

[[nodiscard]] TableRead read_linear_table(ByteSource& in, LinearSystemCells& cells);
[[nodiscard]] TableRead read_nonlinear_table(ByteSource& in, NonlinearSystemTexts& texts);

}  // namespace numora::cli
