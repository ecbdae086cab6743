// SPDX-License-Identifier: MIT
// The matrix toolkit against Eigen's FullPivLU on the same well-conditioned systems: both
// solve A x = b and invert A, ours in one Gauss-Jordan pass, Eigen by a decomposition followed
// by solve() and inverse(). Then a whole nonlinear Solve, from the field texts to the stored
// solution, of a 2- and a 6-unknown system.
#include <benchmark/benchmark.h>

#include <Eigen/Dense>
#include <complex>
#include <cstring>
#include <random>
#include <vector>

#include "engine/engine_state.h"
#include "solvers/matrix.h"
#include "solvers/nonlinear_solve.h"
#include "solvers/stored_system_input.h"

namespace {

using numora::SolverMatrix;

// Times the linear solvers and Eigen over 64 prepared systems of each size, then complete
// nonlinear solves from texts. The linear benchmarks build their systems before the timed loop and
// cycle through them, so generating random numbers costs no measured time. Both sides of a
// comparison call the same generator with the same size and so get equal systems. Numora's side
// also copies each system into its own layout inside the loop, and that copying is part of its
// time.
constexpr int system_count = 64;

struct RealSystems {
    std::vector<Eigen::MatrixXd> a;
    std::vector<Eigen::VectorXd> b;
};

// a[k] and b[k] together form one system, so the two vectors must stay the same length.
struct ComplexSystems {
    std::vector<Eigen::MatrixXcd> a;
    std::vector<Eigen::VectorXcd> b;
};

// Random entries in [-1, 1] with n added on the diagonal.
RealSystems real_systems(int n) {
    // The seed depends on the size alone: n = 4 gives 1004 on every call, which is what makes the
    // systems of numora_real and eigen_real equal.
    std::mt19937_64 rng(1000 + n);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    RealSystems s;
    for (int k = 0; k < system_count; ++k) {
        Eigen::MatrixXd a(n, n);
        Eigen::VectorXd b(n);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                // The added n keeps the matrices far from singular. For n = 4 a diagonal entry is
                // at least 3, while the other three entries of its row add up to at most 3 in
                // magnitude.
                a(i, j) = u(rng) + (i == j ? n : 0);
            }
            b(i) = u(rng);
        }
        s.a.push_back(a);
        s.b.push_back(b);
    }
    return s;
}

ComplexSystems complex_systems(int n) {
    std::mt19937_64 rng(2000 + n);
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    ComplexSystems s;
    for (int k = 0; k < system_count; ++k) {
        Eigen::MatrixXcd a(n, n);
        Eigen::VectorXcd b(n);
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                // Braces evaluate from left to right, so the real part is drawn before the
                // imaginary part. Function-call parentheses would leave that order open.
                a(i, j) = {u(rng) + (i == j ? n : 0), u(rng)};
            }
            b(i) = {u(rng), u(rng)};
        }
        s.a.push_back(a);
        s.b.push_back(b);
    }
    return s;
}

void numora_real(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const RealSystems s = real_systems(n);
    SolverMatrix work;
    int k = 0;
    for (auto _ : state) {
        // The solver gets `work` as a writable argument and each pass takes another system, so the
        // matrix is filled anew every time.
        const Eigen::MatrixXd& a = s.a[k];
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                work[i][j] = a(i, j);
            }
            // The right side goes in the column after the coefficients: for n = 2 these fill
            // columns 0 and 1, and b is column 2.
            work[i][n] = s.b[k](i);
        }
        double condition = 0.0;
        benchmark::DoNotOptimize(numora::solve_real_system(n, work, 1, condition));
        benchmark::DoNotOptimize(condition);
        benchmark::ClobberMemory();
        k = (k + 1) % system_count;
    }
}

// Eigen's FullPivLU on the same systems: decompose, solve, invert.
template <typename Matrix, typename Vector>
void eigen_solve(benchmark::State& state, const std::vector<Matrix>& systems_a,
                 const std::vector<Vector>& systems_b) {
    const int n = static_cast<int>(state.range(0));
    // Sized once outside the loop, so that the results reuse their storage.
    Vector x(n);
    Matrix inverse(n, n);
    int k = 0;
    for (auto _ : state) {
        // Has to be built inside the loop, since the decomposition is the main work. The solution,
        // the inverse and the determinant below all draw on this one.
        const Eigen::FullPivLU<Matrix> lu(systems_a[k]);
        x = lu.solve(systems_b[k]);
        inverse = lu.inverse();
        benchmark::DoNotOptimize(lu.determinant());
        benchmark::DoNotOptimize(x.data());
        benchmark::DoNotOptimize(inverse.data());
        benchmark::ClobberMemory();
        k = (k + 1) % system_count;
    }
}

void eigen_real(benchmark::State& state) {
    const RealSystems s = real_systems(static_cast<int>(state.range(0)));
    eigen_solve(state, s.a, s.b);
}

void numora_complex(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const ComplexSystems s = complex_systems(n);
    // Real and imaginary parts go in separate matrices of the same layout, each with its part of
    // the right side in column n.
    SolverMatrix re;
    SolverMatrix im;
    int k = 0;
    for (auto _ : state) {
        const Eigen::MatrixXcd& a = s.a[k];
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                re[i][j] = a(i, j).real();
                im[i][j] = a(i, j).imag();
            }
            re[i][n] = s.b[k](i).real();
            im[i][n] = s.b[k](i).imag();
        }
        double det_re = 0.0;
        double det_im = 0.0;
        benchmark::DoNotOptimize(numora::solve_complex_system(n, re, im, 1, det_re, det_im));
        benchmark::DoNotOptimize(det_re);
        benchmark::ClobberMemory();
        k = (k + 1) % system_count;
    }
}

void eigen_complex(benchmark::State& state) {
    const ComplexSystems s = complex_systems(static_cast<int>(state.range(0)));
    eigen_solve(state, s.a, s.b);
}

struct SystemRow {
    const char* equation;
    const char* name;
    const char* guess;
};

// The rows as the stored texts of the nonlinear-system window.
numora::NonlinearSystemTexts system_texts(const SystemRow* rows, int n) {
    // Each text must fit its field together with the terminating zero, and n may not exceed the
    // rows given.
    numora::NonlinearSystemTexts texts;
    for (int k = 0; k < n; ++k) {
        std::strcpy(texts.rows[k].equation, rows[k].equation);
        std::strcpy(texts.rows[k].unknown_name, rows[k].name);
        std::strcpy(texts.rows[k].guess, rows[k].guess);
    }
    return texts;
}

// Solved by x = y = sqrt(2), about 1.4142, near the guess of 1 for both.
constexpr SystemRow circle_and_line[] = {
    {"x^2 + y^2 - 4", "x", "1"},
    {"x - y", "y", "1"},
};

// The single equations give c = 3, d = 4, e1 = 5 and f = 6, which leaves a + b = 3 and a*b = 2.
// Both 1, 2 and 2, 1 satisfy that; the guesses 0.8 and 2.2 start near the first pair.
constexpr SystemRow six_unknowns[] = {
    {"a + b + c + d + e1 + f - 21", "a", "0.8"},
    {"a*b - 2", "b", "2.2"},
    {"c - 3", "c", "1"},
    {"d^2 - 16", "d", "3"},
    {"e1 - d - 1", "e1", "1"},
    {"f*sin(f/10) - 6*sin(0.6)", "f", "5"},
};

void nonlinear_solve(benchmark::State& state, const SystemRow* rows, int n) {
    numora::reset_engine_state();
    const numora::NonlinearSystemTexts texts = system_texts(rows, n);
    numora::StoredNonlinearFields fields(texts);
    for (auto _ : state) {
        const numora::NonlinearReport report = numora::solve_nonlinear_system(
            fields, n, numora::TrigMode::radians, numora::AnswerFormat{});
        // SkipWithError only marks the run as failed and does not leave the loop, so the break is
        // needed.
        if (report.status != numora::NonlinearStatus::none) {
            state.SkipWithError("the system did not solve");
            break;
        }
        benchmark::DoNotOptimize(report.solution[0]);
    }
}

// The last number must match the rows of the array before it.
BENCHMARK_CAPTURE(nonlinear_solve, two_unknowns, circle_and_line, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(nonlinear_solve, six_unknowns, six_unknowns, 6)->Unit(benchmark::kMicrosecond);

BENCHMARK(numora_real)->Arg(2)->Arg(4)->Arg(6);
BENCHMARK(eigen_real)->Arg(2)->Arg(4)->Arg(6);
BENCHMARK(numora_complex)->Arg(2)->Arg(4)->Arg(6);
BENCHMARK(eigen_complex)->Arg(2)->Arg(4)->Arg(6);

}  // namespace
