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

// Complete pivoting for step k: the largest magnitude(r, c) of a physical entry among the rows
// perm.row[k..n-1] and the columns perm.col[k..n-1], scanned row by row; only a strictly larger
// one replaces the best so far, so on equal magnitudes the first one found stays. Swaps its row
// and column into place k of the permutations and returns true; returns false, leaving the
// permutations, when no magnitude is above 0 (the pivot is then 0).
template <typename Magnitude>
[[nodiscard]] bool find_pivot(int n, int k, Permutations& perm, Magnitude magnitude) {
    double best = 0.0;
    int pi = k;
    int pj = k;
    for (int i = k; i < n; ++i) {
        for (int j = k; j < n; ++j) {
            const double v = magnitude(perm.row[i], perm.col[j]);
            if (v > best) {
                best = v;
                pi = i;
                pj = j;
            }
        }
    }
    std::swap(perm.row[k], perm.row[pi]);
    std::swap(perm.col[k], perm.col[pj]);
    return best > 0.0;
}

// After the elimination the pivot of step k sits at (row[k], col[k]): the value in row row[k]
// moves to row col[k] in every column 0..cols-1, then in every row the value in column col[k]
// moves to column row[k] (columns 0..n-1 only).
void unscramble(int n, int cols, Matrix a, const Permutations& perm);

// Sorts both permutations by transpositions and returns how many it took; an odd count
// negates the determinant.
[[nodiscard]] int count_transpositions(int n, Permutations& perm);

}  // namespace numora::elimination
