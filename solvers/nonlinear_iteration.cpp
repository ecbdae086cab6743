// SPDX-License-Identifier: MIT
#include "solvers/nonlinear_iteration.h"

#include <cmath>

#include "engine/builtin_functions.h"
#include "engine/complex_arithmetic.h"
#include "engine/token_list.h"
#include "platform/progress_window.h"
#include "solvers/matrix.h"
#include "solvers/nonlinear_equations.h"
#include "solvers/nonlinear_solve.h"

namespace numora {
namespace {

// Solves the equations by repeated linearization. Each pass evaluates the equations at x, chooses
// a difference step for each unknown, fills an n by n + 1 matrix with the quotients and the
// negated values, solves it in place and adds the damped result to x. The equations read their
// unknowns from the shared iteration_values, so the base point is loaded first and each moved
// unknown is put back right after its run. A failed evaluation, a zero determinant or a cancel
// request ends the loop early with its status.
constexpr int minimum_iterations = 80;
// Tested at the end of a pass with >, so pass 5001 still runs before the Solve gives up.
constexpr int maximum_iterations = 5000;
constexpr int wanted_digits = 13;

// Agreeing decimal digits, truncated towards zero; a value that is not a number agrees in none.
int digits(double ratio) {
    // A ratio of 0.001 gives 3.5 and so 3 digits. A ratio of 0 gives infinity, which the upper
    // bound turns into 1000000, as the cast to int needs a finite value in range.
    const double d = 0.5 - std::log10(ratio);
    if (!(d > -1e6)) {
        return 0;
    }
    return d > 1e6 ? 1000000 : static_cast<int>(d);
}

double modulus(ComplexValue z) {
    return complex_modulus(z.re, z.im);
}

// The matrices are handles to storage owned by iterate_newton, so a const system can still be
// filled. Column n holds the right-hand side before the solve and the Newton step after it.
struct NewtonSystem {
    int n;
    bool complex;
    Matrix re;
    Matrix im;
};

// The finite-difference step of unknown c: a tenth of the unknown, halved (at most 15 times)
// until the equation of row c, moved by it, still agrees with its base value in four digits.
[[nodiscard]] NonlinearStatus find_step(const NewtonSystem& s, int c, const ComplexValue* x,
                                        const ComplexValue* f, ComplexValue& h, int& row) {
    // A tenth of zero would move nothing and leave a zero divisor, so a zero part is moved by 0.1
    // instead.
    h.re = x[c].re != 0.0 ? 0.1 * x[c].re : 0.1;
    h.im = s.complex ? (x[c].im != 0.0 ? 0.1 * x[c].im : 0.1) : 0.0;
    for (int attempt = 0; attempt < 15; ++attempt) {
        iteration_values[c] = {x[c].re + h.re, x[c].im + h.im};
        ComplexValue moved;
        const bool ran = run_equation(c, moved);
        iteration_values[c] = x[c];
        if (!ran) {
            row = c;
            return NonlinearStatus::illegal_operation;
        }
        const double m = std::fmax(modulus(f[c]), modulus(moved));
        const double g = modulus({f[c].re - moved.re, f[c].im - moved.im});
        // Halving goes on while the relative change is above about 3.2e-4: values 2 and 2.3 give
        // 0.13, one digit, so the step is halved. When equation c does not react to unknown c, g
        // is 0 and the step stays at a tenth.
        if (!(g > 0.0 && digits(g / m) < 4)) {
            break;
        }
        h.re *= 0.5;
        h.im *= 0.5;
    }
    return NonlinearStatus::none;
}

// False when the difference quotient fails.
[[nodiscard]] bool jacobian_entry(const NewtonSystem& s, int r, int c, const ComplexValue& fr,
                                  const ComplexValue& moved, const ComplexValue& h) {
    double dre = moved.re - fr.re;
    clean_roundoff(moved.re, fr.re, dre);
    if (!s.complex) {
        s.re[r][c] = dre / h.re;
        s.im[r][c] = 0.0;
        return true;
    }
    double dim = moved.im - fr.im;
    clean_roundoff(moved.im, fr.im, dim);
    ComplexValue q;
    if (!complex_divide(dre, dim, h.re, h.im, q.re, q.im)) {
        return false;
    }
    s.re[r][c] = q.re;
    s.im[r][c] = q.im;
    return true;
}

// Fills the Jacobian and the right-hand side -F at the point x.
[[nodiscard]] NonlinearStatus build_newton_system(const NewtonSystem& s, const ComplexValue* x,
                                                  int& row) {
    const int n = s.n;
    ComplexValue f[6];
    ComplexValue h[6];
    for (int i = 0; i < n; ++i) {
        iteration_values[i] = x[i];
    }
    for (int r = 0; r < n; ++r) {
        if (!run_equation(r, f[r])) {
            row = r;
            return NonlinearStatus::illegal_operation;
        }
    }
    // Needs all of f, since each step is judged against the base value of its own row. For six
    // unknowns a pass runs at most 6 + 90 + 36 = 132 evaluations.
    for (int c = 0; c < n; ++c) {
        if (const NonlinearStatus status = find_step(s, c, x, f, h[c], row);
            status != NonlinearStatus::none) {
            return status;
        }
    }
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            iteration_values[c] = {x[c].re + h[c].re, x[c].im + h[c].im};
            ComplexValue moved;
            const bool ran = run_equation(r, moved);
            iteration_values[c] = x[c];
            if (!ran || !jacobian_entry(s, r, c, f[r], moved, h[c])) {
                row = r;
                return NonlinearStatus::illegal_operation;
            }
        }
        // Negated so that the solution of the linear system is added to x, not subtracted.
        s.re[r][n] = -f[r].re;
        s.im[r][n] = s.complex ? -f[r].im : 0.0;
    }
    return NonlinearStatus::none;
}

// Both solvers overwrite the matrices and leave the solution in column n. Zero is their sign of a
// singular matrix; the condition figure is not used.
[[nodiscard]] double solve_newton_system(const NewtonSystem& s) {
    if (s.complex) {
        double det_re = 0.0;
        double det_im = 0.0;
        (void)solve_complex_system(s.n, s.re, s.im, 1, det_re, det_im);
        return complex_modulus(det_re, det_im);
    }
    double condition = 0.0;
    return std::fabs(solve_real_system(s.n, s.re, 1, condition));
}

// Takes the damped step and returns the fewest agreeing digits among the unknowns.
int take_step(const NewtonSystem& s, ComplexValue* x) {
    int smallest = 16;
    for (int j = 0; j < s.n; ++j) {
        const ComplexValue step{0.5 * s.re[j][s.n], s.complex ? s.im[j][s.n] : 0.0};
        const double g = modulus(step);
        const double r = modulus(x[j]);
        // Relative to the unknown before it moves: a step of 1e-13 on 2 gives 13 digits. Around
        // zero the step itself is measured, and a vanishing step counts as 14, just enough to pass
        // wanted_digits.
        const int d = g < 1e-30 ? 14 : digits(r > 1e-30 ? g / r : g);
        smallest = d < smallest ? d : smallest;
        x[j].re += step.re;
        x[j].im += step.im;
        // With an exact zero, find_step uses 0.1 next time instead of a tenth of a minute value.
        if (std::fabs(x[j].re) < 1e-200) {
            x[j].re = 0.0;
        }
        if (std::fabs(x[j].im) < 1e-200) {
            x[j].im = 0.0;
        }
    }
    return smallest;
}

}  // namespace

NonlinearStatus iterate_newton(int n, bool complex, ComplexValue* x, WindowId owner, int& row) {
    const SolverMatrix re;
    const SolverMatrix im;
    ProgressWindow progress(nonlinear_progress_caption, owner);
    progress.set_position(0);
    const NewtonSystem s{n, complex, re, im};
    int iterations = 0;
    int smallest_digits = 0;
    // Early agreement is not enough: the pass count must also reach the minimum. One slow unknown
    // keeps the loop going, as the fewest digits count.
    while (smallest_digits < wanted_digits || iterations < minimum_iterations) {
        ++iterations;
        if (const NonlinearStatus status = build_newton_system(s, x, row);
            status != NonlinearStatus::none) {
            return status;
        }
        if (solve_newton_system(s) == 0.0) {
            return NonlinearStatus::singular_jacobian;
        }
        smallest_digits = take_step(s, x);
        // Scales 5000 passes to 100, so the position moves by one every 50 passes.
        progress.set_position(static_cast<int>(iterations * 0.02));
        // Comes after the step, so a cancelled run leaves the newest point in x, and a cancel
        // during the last pass wins over convergence.
        if (progress.cancel_requested()) {
            return NonlinearStatus::cancelled;
        }
        if (iterations > maximum_iterations) {
            return NonlinearStatus::no_convergence;
        }
    }
    return NonlinearStatus::none;
}

}  // namespace numora
