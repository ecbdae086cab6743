// SPDX-License-Identifier: MIT
#pragma once

#include "solvers/linear_system_cells.h"

namespace numora {

inline constexpr int unknown_name_capacity = 11;  // 10 characters and the terminator

// The stored contents of the nonlinear-system window: six rows, the first n in use. A name
// holds a line of a file as it stands, so a Solve can refuse one of more than 10 characters.
struct NonlinearSystemRow {
    char equation[cell_text_capacity] = {};
    char unknown_name[cell_text_capacity] = {};
    char guess[cell_text_capacity] = {};
};

struct NonlinearSystemTexts {
    NonlinearSystemRow rows[max_unknowns];
};

extern NonlinearSystemTexts nonlinear_system_texts;

}  // namespace numora
