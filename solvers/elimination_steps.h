// SPDX-License-Identifier: MIT
#pragma once

#include <utility>

#include "solvers/matrix.h"

namespace numora::elimination {

// The bookkeeping that the real and the complex elimination share. Rows and columns are
// physical indices; row_perm[k] and col_perm[k] are the pivot row and column of step k.
struct Permutations {
    int row[6];
    int col[6];
};

void start_permutations(int n, Permutations& perm);

// Complete pivoting for step k: among the rows perm.row[k..n-1] and the columns
// perm.col[k..n-1], scanned row by row, the entry(r, c) of the largest magnitude(entry); only a
// strictly larger one replaces the best so far, so on equal magnitudes the first one found
// stays. Swaps its row and column into place k of the permutations and returns it; returns
// Value{} when no magnitude is above 0.
template <typename Value, typename Entry, typename Magnitude>
[[nodiscard]] Value find_pivot(int n, int k, Permutations& perm, Entry entry, Magnitude magnitude) {
    Value best{};
    double best_magnitude = 0.0;
    int pi = k;
    int pj = k;
    for (int i = k; i < n; ++i) {
        for (int j = k; j < n; ++j) {
            const Value v = entry(perm.row[i], perm.col[j]);
            const double m = magnitude(v);
            if (m > best_magnitude) {
                best = v;
                best_magnitude = m;
                pi = i;
                pj = j;
            }
        }
    }
    std::swap(perm.row[k], perm.row[pi]);
    std::swap(perm.col[k], perm.col[pj]);
    return best;
}

// After the elimination the pivot of step k sits at (row[k], col[k]): the value in row row[k]
// moves to row col[k] in every column 0..cols-1, then in every row the value in column col[k]
// moves to column row[k] (columns 0..n-1 only).
void unscramble(int n, int cols, Matrix a, const Permutations& perm);

// Sorts both permutations by transpositions and returns how many it took; an odd count
// negates the determinant.
[[nodiscard]] int count_transpositions(int n, Permutations& perm);

}  // namespace numora::elimination
