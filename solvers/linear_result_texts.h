// SPDX-License-Identifier: MIT
#pragma once

#include "engine/answer_format.h"
#include "engine/complex_value.h"
#include "solvers/matrix.h"

namespace numora {

// One plane of a solver matrix's rows 0..n-1 and columns 0..n, copied out of it.
using SolutionPlane = double[matrix_last_row + 1][matrix_last_column + 1];

// The numbers of one regular linear Solve, kept while its results are shown. Column n of the
// entered planes holds b, column n of the working planes x; columns 0..n-1 of the working
// planes hold the inverse.
struct LinearSolution {
    int n = 0;
    bool complex = false;
    SolutionPlane entered_re = {};
    SolutionPlane entered_im = {};
    SolutionPlane working_re = {};
    SolutionPlane working_im = {};
    ComplexValue determinant;
    double condition = 0.0;
};

inline constexpr int value_text_capacity = 2 * formatted_number_capacity;
inline constexpr int vector_text_capacity = 512;
inline constexpr int matrix_text_capacity = 2048;

// The six texts of the results window. Vectors have one value per line, lines separated by
// CR LF; matrices have fixed-width cells separated by a tab, rows separated by CR LF.
struct LinearResultTexts {
    char x[vector_text_capacity];
    char determinant[value_text_capacity];
    char condition[value_text_capacity];
    char a[matrix_text_capacity];
    char b[vector_text_capacity];
    char inverse[matrix_text_capacity];
};

// Width of one [A] cell and of one inverse cell in an answer format.
[[nodiscard]] int matrix_cell_width(int precision, bool e_format, bool complex);
[[nodiscard]] int inverse_cell_width(int precision, bool e_format, bool complex);

// Builds all six texts in the answer format.
void build_linear_result_texts(const LinearSolution& solution, const AnswerFormat& format,
                               LinearResultTexts& texts);

}  // namespace numora
