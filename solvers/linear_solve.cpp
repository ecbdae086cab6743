#include "solvers/linear_solve.h"

#include <cstdio>
#include <cstring>

#include "engine/builtin_functions.h"
#include "engine/engine_state.h"
#include "engine/evaluate_line.h"
#include "platform/message_boxes.h"
#include "solvers/input_error_status.h"
#include "solvers/is_blank_text.h"
#include "solvers/linear_system_cells.h"

namespace numora {

LinearErrorLocation linear_error_location;

namespace {

constexpr std::size_t max_cell_length = cell_text_capacity - 1;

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
std::int32_t read_cell(LinearSystemWindow& window, int row, int column, int target,
                       SolveMatrices& m, bool& complex) {
    char* slot = cell_slot(row, column);
    std::int32_t status = window.read_cell(row, column, slot) > max_cell_length ? 2 : 0;
    if (is_blank_text(slot)) {
        return 3;
    }
    int nothing_evaluated = 0;
    if (evaluate_line(slot, nothing_evaluated) != 0) {
        status = 1;
    } else if (nothing_evaluated == 1) {
        return 3;  // only a comment: a value from an earlier cell must not stand in for it
    } else {
        const ComplexValue value = engine.last_result;
        const bool complex_cell = engine.complex_mode == 1 || value.im != 0.0;
        complex = complex || complex_cell;
        const double im = complex_cell ? value.im : 0.0;
        m.entered_re[row][target] = m.working_re[row][target] = value.re;
        m.entered_im[row][target] = m.working_im[row][target] = im;
    }
    if (complex && engine.trig_mode == TrigMode::degrees) {
        status = 4;
    }
    return status;
}

// Reads [A] row by row, then {b}; stops at the first rejected cell and records where it is.
std::int32_t read_cells(LinearSystemWindow& window, int n, SolveMatrices& m, bool& complex) {
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            const std::int32_t status = read_cell(window, row, column, column, m, complex);
            if (status > 0) {
                linear_error_location = {row, column};
                return status;
            }
        }
    }
    for (int row = 0; row < n; ++row) {
        const std::int32_t status = read_cell(window, row, vector_b_column, n, m, complex);
        if (status > 0) {
            linear_error_location = {row, vector_b_column};
            return status;
        }
    }
    return 0;
}

void report_rejected_cell(LinearSystemWindow& window, std::int32_t status) {
    static constexpr const char* status_texts[] = {
        "",
        "Syntax Error in expression ",
        "Too Many Characters Input ",
        "Field is blank ",
        "Trig. Mode MUST be set to Radians when Complex expressions are present ",
    };
    const LinearErrorLocation where = linear_error_location;
    char message[160];
    if (where.column == vector_b_column) {
        std::snprintf(message, sizeof message, "%sin vector b at row %d", status_texts[status],
                      where.row + 1);
    } else {
        std::snprintf(message, sizeof message, "%sin matrix A at row %d, column %d",
                      status_texts[status], where.row + 1, where.column + 1);
    }
    show_error_box(window.owner(), message, "Error");
    window.focus_cell(where.row, where.column);
}

void hand_over_to_debug(LinearSystemWindow& window) {
    if (input_error_status == 1) {
        const LinearErrorLocation where = linear_error_location;
        set_debug_expression(cell_slot(where.row, where.column));
        window.enable_debug(true);
    } else {
        set_debug_expression(" ");
        window.enable_debug(false);
    }
}

void solve_matrices(LinearSolution& s) {
    if (s.complex) {
        s.condition = solve_complex_system(s.n, s.working_re, s.working_im, 1, s.determinant.re,
                                           s.determinant.im);
    } else {
        s.determinant = {solve_real_system(s.n, s.working_re, 1, s.condition), 0.0};
    }
}

void show_results_until_done(LinearSystemWindow& window, const LinearSolution& s) {
    LinearResultTexts texts;
    do {
        build_linear_result_texts(s, texts);
    } while (window.show_results(texts, s) == results_new_format);
}

}  // namespace

LinearSolveOutcome solve_linear_system(LinearSystemWindow& window, int n) {
    prepare_evaluation();
    input_error_status = 0;
    bool complex = false;
    SolveMatrices m;

    input_error_status = read_cells(window, n, m, complex);
    if (input_error_status > 0) {
        report_rejected_cell(window, input_error_status);
    }
    hand_over_to_debug(window);
    if (input_error_status != 0) {
        return LinearSolveOutcome::rejected;
    }

    LinearSolution s{n, complex, m.entered_re, m.entered_im, m.working_re, m.working_im, {}, 0.0};
    solve_matrices(s);
    if (complex_modulus(s.determinant.re, s.determinant.im) == 0.0) {
        show_error_box(window.owner(), "The matrix is singular or is ill-conditioned!", "Error");
        return LinearSolveOutcome::singular;
    }
    show_results_until_done(window, s);
    return LinearSolveOutcome::solved;
}

}  // namespace numora
