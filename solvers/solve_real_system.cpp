// SPDX-License-Identifier: MIT
#include <cmath>

#include "engine/complex_arithmetic.h"
#include "solvers/elimination_steps.h"
#include "solvers/matrix.h"

namespace numora {
namespace {

using elimination::Permutations;

// Solves a real linear system and inverts its matrix in place by Gauss-Jordan elimination,
// tracking the determinant as the product of the pivots. Pivots are used where they are found, and
// the order is restored after the last round, when column n holds the solution.
double find_pivot(int n, int k, Matrix a, Permutations& perm) {
    return elimination::find_pivot<double>(
        n, k, perm, [a](int r, int c) { return a[r][c]; }, [](double v) { return std::fabs(v); });
}

// With rows (4, 2) and (2, 3) and pivot 4, the first row becomes (0.25, 0.5) and the second (-0.5,
// 3 - 2 * 0.5 = 2). The next pivot 2 gives determinant 8.
void eliminate(int n, int cols, Matrix a, int r, int c, double p) {
    double* pivot_row = a[r];
    for (int j = 0; j < cols; ++j) {
        pivot_row[j] /= p;
    }
    // The loop has just made this entry 1; the inverse needs the reciprocal here.
    pivot_row[c] = 1.0 / p;
    for (int i = 0; i < n; ++i) {
        if (i == r) {
            continue;
        }
        double* row = a[i];
        const double f = row[c];
        row[c] = -(f / p);
        for (int j = 0; j < cols; ++j) {
            if (j == c) {
                continue;
            }
            const double old = row[j];
            const double q = f * pivot_row[j];
            row[j] = old - q;
            clean_roundoff(old, q, row[j]);
        }
    }
}

double sum_of_squares(int n, Matrix a) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            sum += a[i][j] * a[i][j];
        }
    }
    return sum;
}

double largest_magnitude(int n, Matrix a) {
    double largest = 0.0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            largest = std::fmax(largest, std::fabs(a[i][j]));
        }
    }
    return largest;
}

}  // namespace

double solve_real_system(int n, Matrix a, int augmented, double& condition) {
    const double norm_a = std::sqrt(sum_of_squares(n, a));
    // Relative to the largest element, so scaling the whole matrix does not change which pivots
    // count as zero.
    const double tolerance = 1e-14 * largest_magnitude(n, a);
    const int cols = augmented >= 0 ? n + 1 : n;

    Permutations perm;
    elimination::start_permutations(n, perm);
    double determinant = 1.0;
    for (int k = 0; k < n; ++k) {
        const double p = find_pivot(n, k, a, perm);
        if (std::fabs(p) <= tolerance) {
            condition = 0.0;
            return 0.0;
        }
        determinant = p * determinant;
        eliminate(n, cols, a, perm.row[k], perm.col[k], p);
    }

    // Must come before the solution is read, as its rows are still in pivot order.
    elimination::unscramble(n, cols, a, perm);
    if (elimination::count_transpositions(n, perm) % 2 != 0) {
        determinant = -determinant;
    }
    condition = norm_a * std::sqrt(sum_of_squares(n, a));
    return determinant;
}

}  // namespace numora
