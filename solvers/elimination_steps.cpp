// SPDX-License-Identifier: MIT
#include "solvers/elimination_steps.h"

#include <utility>

namespace numora::elimination {

// Starts both permutations as the identity, puts the reduced matrix back into natural order and
// counts the swaps hidden in the pivot order. The functions share one Permutations, and
// count_transpositions sorts it back to the identity, so unscramble has to run before it.
void start_permutations(int n, Permutations& perm) {
    for (int k = 0; k < n; ++k) {
        perm.row[k] = k;
        perm.col[k] = k;
    }
}

void unscramble(int n, int cols, Matrix a, const Permutations& perm) {
    double scratch[6];
    for (int j = 0; j < cols; ++j) {
        for (int k = 0; k < n; ++k) {
            scratch[perm.col[k]] = a[perm.row[k]][j];
        }
        for (int k = 0; k < n; ++k) {
            a[k][j] = scratch[k];
        }
    }
    // Only columns 0..n-1 change places here; a right-hand side in column n has its rows reordered
    // above and nothing more.
    for (int i = 0; i < n; ++i) {
        double* row = a[i];
        for (int k = 0; k < n; ++k) {
            scratch[perm.row[k]] = row[perm.col[k]];
        }
        for (int k = 0; k < n; ++k) {
            row[k] = scratch[k];
        }
    }
}

int count_transpositions(int n, Permutations& perm) {
    int swaps = 0;
    for (int i = 1; i < n; ++i) {
        for (int m = i; m < n; ++m) {
            // Row order {2, 0, 1} becomes {0, 2, 1}, then {0, 1, 2}: two swaps, an even count.
            if (perm.row[m] < perm.row[i - 1]) {
                std::swap(perm.row[m], perm.row[i - 1]);
                ++swaps;
            }
            if (perm.col[m] < perm.col[i - 1]) {
                std::swap(perm.col[m], perm.col[i - 1]);
                ++swaps;
            }
        }
    }
    return swaps;
}

}  // namespace numora::elimination
