// SPDX-License-Identifier: MIT
#include "solvers/stored_system_input.h"

#include <cstring>

namespace numora {
namespace {

// Copies at most capacity - 1 characters of text, with a terminator; returns the text's length.
std::size_t copy_field(const char* text, char* out, std::size_t capacity) {
    const std::size_t length = std::strlen(text);
    // A text of exactly capacity characters is already cut, because the terminator needs a byte:
    // with capacity 8, a length of 8 copies 7. capacity must be at least 1.
    const std::size_t copied = length < capacity ? length : capacity - 1;
    std::memcpy(out, text, copied);
    out[copied] = '\0';
    // The uncut length, so a result of capacity or more tells the caller that characters were
    // lost.
    return length;
}

}  // namespace

std::size_t StoredLinearCells::read_cell(int row, int column, char* slot) {
    // b has one text per row, so vector_b_column has to be caught before column is used as an
    // index into a.
    const char* text = column == vector_b_column ? cells_.b[row] : cells_.a[row][column];
    return copy_field(text, slot, cell_text_capacity);
}

std::size_t StoredNonlinearFields::read_field(NonlinearField kind, int row, char* out,
                                              std::size_t capacity) {
    const NonlinearSystemRow& r = texts_.rows[row];
    const char* text = kind == NonlinearField::unknown_name ? r.unknown_name
                       : kind == NonlinearField::guess      ? r.guess
                                                            : r.equation;
    return copy_field(text, out, capacity);
}

}  // namespace numora
