// SPDX-License-Identifier: MIT
#include "solvers/matrix.h"

#include <cstddef>
#include <cstdlib>

#include "platform/message_boxes.h"

namespace numora {
namespace {

// Allocates a matrix as a row table pointing into one data block, and frees both. A test can set
// failing_allocation to make one of the two allocations return null.
int failing_allocation = 0;

void* allocate(std::size_t bytes, int which) {
    if (failing_allocation == which) {
        // Cleared before failing, so one request fails one allocation.
        failing_allocation = 0;
        return nullptr;
    }
    return std::malloc(bytes);
}

}  // namespace

void fail_next_matrix_allocation(int which) {
    failing_allocation = which;
}

Matrix matrix(int last_row, int last_column) {
    const auto rows = static_cast<std::size_t>(last_row + 1);
    const auto columns = static_cast<std::size_t>(last_column + 1);
    auto* table = static_cast<double**>(allocate(rows * sizeof(double*), 1));
    if (table == nullptr) {
        // This call must not return, since the loop below would write through a null table.
        show_fatal_error(no_window, "allocation failure 1 in matrix()");
    }
    auto* block = static_cast<double*>(allocate(rows * columns * sizeof(double), 2));
    if (block == nullptr) {
        std::free(table);
        show_fatal_error(no_window, "allocation failure 2 in matrix()");
    }
    for (std::size_t r = 0; r < rows; ++r) {
        // With 7 columns, row 2 starts at block + 14.
        table[r] = block + r * columns;
    }
    return table;
}

void release_matrix(Matrix m) {
    // m[0] is the start of the whole block and is read from the table, so the table has to be
    // freed last.
    std::free(m[0]);
    std::free(m);
}

}  // namespace numora
