// SPDX-License-Identifier: MIT
#include "solvers/linear_solve.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/builtin_functions.h"
#include "engine/engine_state.h"
#include "engine/evaluate_line.h"
#include "solvers/input_error_status.h"
#include "solvers/is_blank_text.h"
#include "solvers/linear_system_cells.h"

namespace numora {

namespace {

constexpr std::size_t max_cell_length = cell_text_capacity - 1;
constexpr char out_of_range_message[] =
    "The solution is out of range: its numbers are too large to compute!";

// The four matrices of one Solve, released whichever way it ends.
struct SolveMatrices {
    SolverMatrix entered_re;
    SolverMatrix working_re;
    SolverMatrix entered_im;
    SolverMatrix working_im;
};

char* cell_slot(int row, int column) {
    return column == vector_b_column ? linear_system_cells.b[row]
                                     : linear_system_cells.a[row][column];
}

// Reads and evaluates one cell into row `row`, matrix column `target`; returns the status.
LinearStatus read_cell(LinearSystemWindow& window, int row, int column, int target, TrigMode mode,
                       SolveMatrices& m, bool& complex) {
    char* slot = cell_slot(row, column);
    LinearStatus status = window.read_cell(row, column, slot) > max_cell_length
                              ? LinearStatus::too_many_characters
                              : LinearStatus::none;
    if (is_blank_text(slot)) {
        return LinearStatus::blank_field;
    }
    int nothing_evaluated = 0;
    if (!evaluate_line(slot, mode, nothing_evaluated)) {
        status = LinearStatus::syntax_error;
    } else if (nothing_evaluated == 1) {
        // Only a comment: a value from an earlier cell must not stand in for it.
        return LinearStatus::blank_field;
    } else {
        const ComplexValue value = engine.last_result;
        const bool complex_cell = engine.complex_mode == 1 || value.im != 0.0;
        complex = complex || complex_cell;
        const double im = complex_cell ? value.im : 0.0;
        m.entered_re[row][target] = m.working_re[row][target] = value.re;
        m.entered_im[row][target] = m.working_im[row][target] = im;
    }
    if (complex && mode == TrigMode::degrees) {
        status = LinearStatus::complex_in_degrees;
    }
    return status;
}

// Reads [A] row by row, then {b}; stops at the first rejected cell and records where it is.
LinearStatus read_cells(LinearSystemWindow& window, int n, TrigMode mode, SolveMatrices& m,
                        bool& complex, LinearErrorLocation& cell) {
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const LinearStatus status = read_cell(window, row, column, column, mode, m, complex);
            if (status != LinearStatus::none) {
                cell = {row, column};
                return status;
            }
        }
    }
    for (int row = 0; row < n; ++row) {
        const LinearStatus status = read_cell(window, row, vector_b_column, n, mode, m, complex);
        if (status != LinearStatus::none) {
            cell = {row, vector_b_column};
            return status;
        }
    }
    return LinearStatus::none;
}

void describe_rejected_cell(LinearReport& report) {
    static constexpr const char* status_texts[] = {
        "",
        "Syntax Error in expression ",
        "Too Many Characters Input ",
        "Field is blank ",
        "Trig. Mode MUST be set to Radians when Complex expressions are present ",
    };
    // The table is indexed by the status value, so its order must follow LinearStatus. A syntax
    // error at cell {1, 2} reads "Syntax Error in expression in matrix A at row 2, column 3".
    const char* status_text = status_texts[static_cast<int>(report.status)];
    const LinearErrorLocation where = report.cell;
    if (where.column == vector_b_column) {
        std::snprintf(report.message, sizeof report.message, "%sin vector b at row %d", status_text,
                      where.row + 1);
    } else {
        std::snprintf(report.message, sizeof report.message, "%sin matrix A at row %d, column %d",
                      status_text, where.row + 1, where.column + 1);
    }
}

void hand_over_to_debug(LinearReport& report) {
    report.debug_enabled = report.status == LinearStatus::syntax_error;
    // Other outcomes, success included, put back the single blank, so no text of an earlier
    // failure stays behind.
    set_debug_expression(report.debug_enabled ? cell_slot(report.cell.row, report.cell.column)
                                              : " ");
}

// The rows 0..n-1 and columns 0..n of a matrix's plane.
void copy_plane(int n, Matrix from, SolutionPlane& to) {
    for (int row = 0; row < n; ++row) {
        // Column n is included because it carries b or x.
        for (int column = 0; column <= n; ++column) {
            to[row][column] = from[row][column];
        }
    }
}

void eliminate(SolveMatrices& m, LinearSolution& s) {
    if (s.complex) {
        s.condition = solve_complex_system(s.n, m.working_re, m.working_im, 1, s.determinant.re,
                                           s.determinant.im);
    } else {
        s.determinant = {solve_real_system(s.n, m.working_re, 1, s.condition), 0.0};
    }
}

// Whether x and the inverse (columns 0..n of the working planes) and the condition number are
// finite and the determinant a number. An infinite determinant alone is its true magnitude,
// beyond the doubles, and no failure.
bool in_range(const SolveMatrices& m, const LinearSolution& s) {
    if (std::isnan(s.determinant.re) || std::isnan(s.determinant.im)) {
        return false;
    }
    for (int row = 0; row < s.n; ++row) {
        for (int column = 0; column <= s.n; ++column) {
            if (!std::isfinite(m.working_re[row][column]) ||
                !std::isfinite(m.working_im[row][column])) {
                return false;
            }
        }
    }
    return std::isfinite(s.condition);
}

// Entries near either end of the doubles overflow in the elimination although the system may be
// well within them: it is solved again with [A] and {b} scaled by the power of two that brings
// the largest entry of [A] near 1, which changes no bit of the elimination but its range. x is
// the same for the scaled system and so is the condition number; the inverse and the
// determinant are scaled back, and may then leave the doubles themselves.
void solve_scaled(SolveMatrices& m, LinearSolution& s) {
    double largest = 0.0;
    for (int row = 0; row < s.n; ++row) {
        for (int column = 0; column < s.n; ++column) {
            largest = std::fmax(largest, std::fabs(m.entered_re[row][column]));
            largest = std::fmax(largest, std::fabs(m.entered_im[row][column]));
        }
    }
    if (!(largest > 0.0) || !std::isfinite(largest)) {
        return;
    }
    int exponent = 0;
    (void)std::frexp(largest, &exponent);
    for (int row = 0; row < s.n; ++row) {
        for (int column = 0; column <= s.n; ++column) {
            m.working_re[row][column] = std::ldexp(m.entered_re[row][column], -exponent);
            m.working_im[row][column] = std::ldexp(m.entered_im[row][column], -exponent);
        }
    }
    eliminate(m, s);
    for (int row = 0; row < s.n; ++row) {
        for (int column = 0; column < s.n; ++column) {
            m.working_re[row][column] = std::ldexp(m.working_re[row][column], -exponent);
            m.working_im[row][column] = std::ldexp(m.working_im[row][column], -exponent);
        }
    }
    s.determinant = {std::ldexp(s.determinant.re, exponent * s.n),
                     std::ldexp(s.determinant.im, exponent * s.n)};
}

void solve_matrices(SolveMatrices& m, LinearSolution& s) {
    eliminate(m, s);
    if (!in_range(m, s)) {
        solve_scaled(m, s);
    }
    copy_plane(s.n, m.entered_re, s.entered_re);
    copy_plane(s.n, m.entered_im, s.entered_im);
    copy_plane(s.n, m.working_re, s.working_re);
    copy_plane(s.n, m.working_im, s.working_im);
}

}  // namespace

LinearReport solve_linear_system(LinearSystemWindow& window, int n, TrigMode mode,
                                 const AnswerFormat& format) {
    prepare_evaluation();
    input_error_status = 0;
    LinearReport report;
    LinearSolution& s = report.solution;
    s.n = n;
    SolveMatrices m;

    report.status = read_cells(window, n, mode, m, s.complex, report.cell);
    input_error_status = static_cast<std::int32_t>(report.status);
    if (report.status != LinearStatus::none) {
        report.outcome = LinearSolveOutcome::rejected;
        describe_rejected_cell(report);
    }
    hand_over_to_debug(report);
    if (report.status != LinearStatus::none) {
        return report;
    }

    solve_matrices(m, s);
    if (!in_range(m, s)) {
        report.outcome = LinearSolveOutcome::out_of_range;
        std::snprintf(report.message, sizeof report.message, "%s", out_of_range_message);
        return report;
    }
    if (complex_modulus(s.determinant.re, s.determinant.im) == 0.0) {
        report.outcome = LinearSolveOutcome::singular;
        std::snprintf(report.message, sizeof report.message, "%s",
                      "The matrix is singular or is ill-conditioned!");
        return report;
    }
    build_linear_result_texts(s, format, report.texts);
    return report;
}

void show_linear_results(LinearResultsWindow& window, LinearReport& report,
                         const AnswerFormat& format) {
    while (window.show_results(report.texts, report.solution) == results_new_format) {
        build_linear_result_texts(report.solution, format, report.texts);
    }
}

}  // namespace numora
