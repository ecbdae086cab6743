#pragma once

#include <istream>
#include <ostream>

#include "solvers/linear_system_cells.h"
#include "solvers/nonlinear_system_texts.h"

namespace numora {

// The two equation-solving windows' files, on any stream opened in binary mode. Lines may end
// with CR LF or a bare LF; a line longer than a text holds is cut to 255 characters and the rest
// of it dropped, so the following lines keep their places.

// "Numora.mat": six groups of seven lines, one per row r = 0..5: the texts of [A](r, 0) to
// [A](r, 5), then {b}(r). Every one of the 42 texts is set: a line the stream does not supply
// gives an empty text, so an empty stream (or a file that did not open) empties them all.
void read_linear_system_file(std::istream& in, LinearSystemCells& cells);

// Writes the 42 lines with CR LF line ends. Returns false when the stream failed.
[[nodiscard]] bool write_linear_system_file(std::ostream& out, const LinearSystemCells& cells);

// "Numora.nln": six groups of three lines, one per row k = 0..5: the equation, the name of the
// row's unknown, the guess value. Every one of the 18 texts is set, missing lines giving empty
// texts. A name longer than 10 characters leaves that name empty.
void read_nonlinear_system_file(std::istream& in, NonlinearSystemTexts& texts);

// Writes the 18 lines with CR LF line ends. Returns false when the stream failed.
[[nodiscard]] bool write_nonlinear_system_file(std::ostream& out,
                                               const NonlinearSystemTexts& texts);

}  // namespace numora
