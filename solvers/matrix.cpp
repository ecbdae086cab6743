#include "solvers/matrix.h"

#include <cstddef>
#include <cstdlib>

#include "platform/message_boxes.h"

namespace numora {
namespace {

int failing_allocation = 0;

void* allocate(std::size_t bytes, int which) {
    if (failing_allocation == which) {
        failing_allocation = 0;
        return nullptr;
    }
    return std::malloc(bytes);
}

}  // namespace

void fail_next_matrix_allocation(int which) {
    failing_allocation = which;
}

Matrix matrix(int row_low, int row_high, int col_low, int col_high) {
    const auto rows = static_cast<std::size_t>(row_high - row_low + 1);
    const auto cols = static_cast<std::size_t>(col_high - col_low + 1);
    auto* table = static_cast<double**>(allocate(rows * sizeof(double*), 1));
    if (table == nullptr) {
        show_fatal_error(no_window, "allocation failure 1 in matrix()");
    }
    auto* block = static_cast<double*>(allocate(rows * cols * sizeof(double), 2));
    if (block == nullptr) {
        std::free(table);
        show_fatal_error(no_window, "allocation failure 2 in matrix()");
    }
    Matrix m = table - row_low;
    m[row_low] = block - col_low;
    for (int r = row_low + 1; r <= row_high; ++r) {
        m[r] = m[r - 1] + cols;
    }
    return m;
}

void release_matrix(Matrix m, int row_low, int, int col_low, int) {
    std::free(m[row_low] + col_low);
    std::free(m + row_low);
}

}  // namespace numora
