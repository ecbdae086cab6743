// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

inline constexpr int max_unknowns = 6;
inline constexpr int cell_text_capacity = 256;  // 255 characters and the terminator

// The texts of the linear-system window. Only the top-left N x N block of a and the first N
// texts of b take part in a Solve; the rest keep their contents. N is the stored UnknownCount.
struct LinearSystemCells {
    char a[max_unknowns][max_unknowns][cell_text_capacity] = {};
    char b[max_unknowns][cell_text_capacity] = {};
};

extern LinearSystemCells linear_system_cells;

}  // namespace numora
