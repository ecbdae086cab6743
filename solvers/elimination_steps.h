#pragma once

#include "solvers/matrix.h"

namespace numora::elimination {

// The bookkeeping that the real and the complex elimination share. Rows and columns are
// physical indices; row_perm[k] and col_perm[k] are the pivot row and column of step k.
struct Permutations {
    int row[6];
    int col[6];
};

void start_permutations(int n, Permutations& perm);

// After the elimination the pivot of step k sits at (row[k], col[k]): the value in row row[k]
// moves to row col[k] in every column 0..cols-1, then in every row the value in column col[k]
// moves to column row[k] (columns 0..n-1 only).
void unscramble(int n, int cols, Matrix a, const Permutations& perm);

// Sorts both permutations by transpositions and returns how many it took; an odd count
// negates the determinant.
[[nodiscard]] int count_transpositions(int n, Permutations& perm);

}  // namespace numora::elimination
