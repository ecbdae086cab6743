// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <ostream>

#include "solvers/linear_system_cells.h"
#include "solvers/nonlinear_system_texts.h"
#include "storage/byte_source.h"

namespace numora {

// The two equation-solving windows' files. A line ends with CR LF, LF or a lone CR; a line
// longer than a text holds is cut to 255 characters and the rest of it skipped, so the following
// lines keep their places. A file holds at most its lines of 255 characters each with CR LF,
// and nothing but empty lines after its last line: one with more is refused as too_long. A
// refused file, or one whose read fails, gives every text empty, as a missing file does.

struct SystemFileRead {
    ReadResult result;
    int first_cut_line = -1;  // 0-based line of the first text cut to 255 characters; -1: none
};

inline constexpr int linear_system_file_lines = 6 * 7;
inline constexpr int nonlinear_system_file_lines = 6 * 3;
inline constexpr std::size_t system_file_line_bytes = cell_text_capacity - 1 + 2;

// "Numora.mat": six groups of seven lines, one per row r = 0..5: the texts of [A](r, 0) to
// [A](r, 5), then {b}(r). Every one of the 42 texts is set: a line the file does not supply
// gives an empty text, so an empty file empties them all.
[[nodiscard]] SystemFileRead read_linear_system_file(ByteSource& in, LinearSystemCells& cells);

// "Numora.nln": six groups of three lines, one per row k = 0..5: the equation, the name of the
// row's unknown, the guess value. Every one of the 18 texts is set, missing lines giving empty
// texts. A name is kept as it stands, up to 255 characters, so that a Solve reports one that
// is too long as it does a typed one.
[[nodiscard]] SystemFileRead read_nonlinear_system_file(ByteSource& in,
                                                        NonlinearSystemTexts& texts);

// Write the lines with CR LF line ends. Return false when the stream failed.
[[nodiscard]] bool write_linear_system_file(std::ostream& out, const LinearSystemCells& cells);
[[nodiscard]] bool write_nonlinear_system_file(std::ostream& out,
                                               const NonlinearSystemTexts& texts);

}  // namespace numora
