// SPDX-License-Identifier: MIT
#include <cmath>

#include "engine/builtin_functions.h"
#include "engine/complex_arithmetic.h"
#include "engine/complex_value.h"
#include "solvers/elimination_steps.h"
#include "solvers/matrix.h"

namespace numora {
namespace {

using elimination::Permutations;

// Solves a complex linear system and inverts its matrix in the same storage, with real and
// imaginary parts in two parallel matrices. For each of n rounds it picks a pivot, multiplies it
// into the determinant, scales the pivot row and clears the pivot column from the other rows. The
// rows and columns are put in order only at the end, which leaves the inverse in the first n
// columns and the solution in column n. A pivot within the tolerance or a failed quotient ends the
// work with a zero determinant and half-changed matrices.
struct Planes {
    Matrix re;
    Matrix im;
};

// Hands the shared search a way to read an element from both planes and to rank it by modulus. The
// place found is recorded in perm for round k, and the caller reads it there.
ComplexValue find_pivot(int n, int k, Planes a, Permutations& perm) {
    return elimination::find_pivot<ComplexValue>(
        n, k, perm,
        [a](int r, int c) {
            return ComplexValue{a.re[r][c], a.im[r][c]};
        },
        [](ComplexValue v) { return complex_modulus(v.re, v.im); });
}

// Returns 0 when a quotient fails.
[[nodiscard]] bool scale_pivot_row(int cols, Planes a, int r, int c, ComplexValue p) {
    // This also divides the pivot by itself, so p has to be a copy; the final quotient then puts
    // 1/p in that place.
    for (int j = 0; j < cols; ++j) {
        ComplexValue scaled;
        if (!complex_divide(a.re[r][j], a.im[r][j], p.re, p.im, scaled.re, scaled.im)) {
            return false;
        }
        a.re[r][j] = scaled.re;
        a.im[r][j] = scaled.im;
    }
    return complex_divide(1.0, 0.0, p.re, p.im, a.re[r][c], a.im[r][c]);
}

// One Gauss-Jordan round. Column c takes on a column of the inverse as it is cleared: with pivot
// 2i, an entry 4 in that column becomes -4/(2i) = 2i and the pivot place becomes -0.5i.
[[nodiscard]] bool eliminate(int n, int cols, Planes a, int r, int c, ComplexValue p) {
    if (!scale_pivot_row(cols, a, r, c, p)) {
        return false;
    }
    for (int i = 0; i < n; ++i) {
        if (i == r) {
            continue;
        }
        // Saved before the entry is overwritten, since the whole row update still needs the old
        // factor.
        const ComplexValue f{a.re[i][c], a.im[i][c]};
        ComplexValue ratio;
        if (!complex_divide(f.re, f.im, p.re, p.im, ratio.re, ratio.im)) {
            return false;
        }
        a.re[i][c] = -ratio.re;
        a.im[i][c] = -ratio.im;
        for (int j = 0; j < cols; ++j) {
            // This entry already belongs to the inverse and must not be updated again.
            if (j == c) {
                continue;
            }
            const ComplexValue old{a.re[i][j], a.im[i][j]};
            ComplexValue q;
            (void)complex_multiply(a.re[r][j], a.im[r][j], f.re, f.im, q.re, q.im);
            a.re[i][j] = old.re - q.re;
            a.im[i][j] = old.im - q.im;
            clean_roundoff(q.re, old.re, a.re[i][j]);
            clean_roundoff(q.im, old.im, a.im[i][j]);
        }
    }
    return true;
}

double sum_of_squares(int n, Planes a) {
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            sum += a.re[i][j] * a.re[i][j] + a.im[i][j] * a.im[i][j];
        }
    }
    return sum;
}

// Takes the larger part, not the modulus: 3+4i counts as 4. It only sets the scale of the
// tolerance.
double largest_part(int n, Planes a) {
    double largest = 0.0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            largest = std::fmax(largest, std::fabs(a.re[i][j]));
            largest = std::fmax(largest, std::fabs(a.im[i][j]));
        }
    }
    return largest;
}

double singular_exit(double& determinant_re, double& determinant_im) {
    determinant_re = 0.0;
    determinant_im = 0.0;
    return 0.0;
}

}  // namespace

double solve_complex_system(int n, Matrix re, Matrix im, int augmented, double& determinant_re,
                            double& determinant_im) {
    const Planes a{re, im};
    // Both figures must be taken before elimination overwrites the matrix; the right-hand side is
    // in neither.
    const double norm_a = std::sqrt(sum_of_squares(n, a));
    const double tolerance = 1e-16 * largest_part(n, a);
    // A negative value means no right-hand side; any other adds exactly one column.
    const int cols = augmented >= 0 ? n + 1 : n;

    Permutations perm;
    elimination::start_permutations(n, perm);
    ComplexValue determinant{1.0, 0.0};
    for (int k = 0; k < n; ++k) {
        const ComplexValue p = find_pivot(n, k, a, perm);
        // The comparison includes equality so that an all-zero matrix, whose tolerance is 0, is
        // caught.
        if (complex_modulus(p.re, p.im) <= tolerance) {
            return singular_exit(determinant_re, determinant_im);
        }
        // Copied so that the product does not read the determinant while writing it.
        const ComplexValue before = determinant;
        (void)complex_multiply(p.re, p.im, before.re, before.im, determinant.re, determinant.im);
        if (!eliminate(n, cols, a, perm.row[k], perm.col[k], p)) {
            return singular_exit(determinant_re, determinant_im);
        }
    }

    elimination::unscramble(n, cols, re, perm);
    elimination::unscramble(n, cols, im, perm);
    // The product of the pivots ignores their places, so an odd permutation flips the sign: rows
    // (0, 1) and (1, 0) have pivots 1 and 1 but determinant -1.
    if (elimination::count_transpositions(n, perm) % 2 != 0) {
        determinant = {-determinant.re, -determinant.im};
    }
    determinant_re = determinant.re;
    determinant_im = determinant.im;
    // The matrix now holds the inverse, so this is the condition number in the Frobenius norm.
    return norm_a * std::sqrt(sum_of_squares(n, a));
}

}  // namespace numora
