// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

// A dense matrix of doubles addressed as m[r][c], r from 0 to the last row and c from 0 to the
// last column given to matrix(). Every solver matrix has the shape matrix(5, 6): room for six
// unknowns and the right-hand side in column n.
using Matrix = double**;

inline constexpr int matrix_last_row = 5;
inline constexpr int matrix_last_column = 6;

// Allocates rows 0..last_row and columns 0..last_column as one contiguous block plus a table of
// row starts; the contents are not initialized. Never fails from the caller's point of view:
// when memory runs out it shows "allocation failure 1 in matrix()" (the row table) or
// "allocation failure 2 in matrix()" (the data block) as a fatal error and ends the process
// with exit code 1.
[[nodiscard]] Matrix matrix(int last_row, int last_column);

// Frees a matrix from matrix().
void release_matrix(Matrix m);

// A matrix of the solver shape, matrix(5, 6), released when it goes out of scope.
class SolverMatrix {
  public:
    SolverMatrix() : m_(matrix(matrix_last_row, matrix_last_column)) {}
    ~SolverMatrix() { release_matrix(m_); }
    SolverMatrix(const SolverMatrix&) = delete;
    SolverMatrix& operator=(const SolverMatrix&) = delete;

    operator Matrix() const { return m_; }
    double* operator[](int row) const { return m_[row]; }

  private:
    Matrix m_;
};

// Makes the next matrix() call fail as if allocation 1 (row table) or 2 (data block) had run out
// of memory; 0 clears it. For tests of the fatal path.
void fail_next_matrix_allocation(int which);

// Gauss-Jordan elimination with complete pivoting, in place, for n <= 6 unknowns. Afterwards
// columns 0..n-1 hold the inverse of A. When augmented >= 0, column n holds b on entry and the
// solution x on return; with a negative flag column n is not touched.
// Returns the determinant and sets condition to the condition number in the Frobenius norm.
// A pivot of magnitude <= 1e-14 times the largest |a_ij| is the singular exit: determinant 0,
// condition 0, and the matrix holds a partly reduced state that means nothing.
[[nodiscard]] double solve_real_system(int n, Matrix a, int augmented, double& condition);

// The same elimination for a complex matrix split into a real plane and an imaginary plane.
// Returns the condition number and sets the determinant parts. The singular exit (a pivot of
// modulus <= 1e-16 times the largest part, or a failed quotient, which also leaves error code
// 2017) gives determinant 0 + 0i and condition 0.
[[nodiscard]] double solve_complex_system(int n, Matrix re, Matrix im, int augmented,
                                          double& determinant_re, double& determinant_im);

}  // namespace numora
