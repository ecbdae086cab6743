// SPDX-License-Identifier: MIT
#include "solvers/matrix.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>

#include "core/process_state.h"
#include "engine/engine_state.h"
#include "platform/recording_platform.h"

namespace numora {
namespace {

using Complex = std::complex<long double>;

// A solver matrix with every entry 0.
class ZeroedMatrix : public SolverMatrix {
  public:
    // Sets the whole matrix to 0, up to and including the last row and column, so a test needs to
    // write just the entries that differ.
    ZeroedMatrix() {
        for (int r = 0; r <= matrix_last_row; ++r) {
            for (int c = 0; c <= matrix_last_column; ++c) {
                (*this)[r][c] = 0.0;
            }
        }
    }
};

// A system of up to six equations in long double, of which the first n rows and columns count. The
// complex entries start at 0, so a test may fill in the others alone.
struct Dense {
    int n = 0;
    Complex a[6][6];
    Complex b[6];
};

// The reference: determinant and inverse by Gaussian elimination with partial pivoting in
// long double, which shares nothing with the solver under test.
struct Reference {
    Complex determinant = 1;
    Complex inverse[6][6];
};

// Reduces A with the identity beside it, in 2n columns, until the left half is the identity and
// the right half the inverse. The determinant is the product of the pivots, with its sign turned
// at each swap. The matrix must be regular, since a pivot of 0 would be divided by.
Reference reference_solution(const Dense& d) {
    const int n = d.n;
    Complex work[6][12];
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            work[i][j] = d.a[i][j];
            work[i][n + j] = i == j ? 1 : 0;
        }
    }
    Reference ref;
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        for (int i = k + 1; i < n; ++i) {
            if (std::abs(work[i][k]) > std::abs(work[pivot][k])) {
                pivot = i;
            }
        }
        if (pivot != k) {
            for (int j = 0; j < 2 * n; ++j) {
                std::swap(work[k][j], work[pivot][j]);
            }
            ref.determinant = -ref.determinant;
        }
        // Copied first, because the loop below changes work[k][k] to 1 in its step j = k and the
        // later columns still need the old value.
        const Complex p = work[k][k];
        ref.determinant *= p;
        for (int j = 0; j < 2 * n; ++j) {
            work[k][j] /= p;
        }
        for (int i = 0; i < n; ++i) {
            // Rows above the pivot are cleared as well as those below, so no back substitution is
            // needed afterwards.
            if (i != k) {
                // A copy for the same reason as the pivot: the step j = k turns work[i][k] into 0.
                const Complex f = work[i][k];
                for (int j = 0; j < 2 * n; ++j) {
                    work[i][j] -= f * work[k][j];
                }
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            ref.inverse[i][j] = work[i][n + j];
        }
    }
    return ref;
}

long double frobenius(int n, const Complex (*m)[6]) {
    long double sum = 0;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // std::norm gives the squared magnitude, so the root is taken once, over the whole
            // sum.
            sum += std::norm(m[i][j]);
        }
    }
    return std::sqrt(sum);
}

// Diagonally weighted random entries keep the systems well conditioned.
Dense random_system(std::mt19937_64& rng, int n, bool complex) {
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    Dense d;
    d.n = n;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            // Adding n to the diagonal makes it at least n - 1 in a real system, while the n - 1
            // other entries of the row are at most 1 each.
            d.a[i][j] = Complex(u(rng) + (i == j ? n : 0), complex ? u(rng) : 0.0);
        }
        d.b[i] = Complex(u(rng) * 10, complex ? u(rng) * 10 : 0.0);
    }
    return d;
}

// Lays the system out as the solver expects it, with A in columns 0 to n - 1 and b in column n,
// rounded from long double to double.
void load(const Dense& d, Matrix re, Matrix im) {
    for (int i = 0; i < d.n; ++i) {
        for (int j = 0; j < d.n; ++j) {
            re[i][j] = static_cast<double>(d.a[i][j].real());
            im[i][j] = static_cast<double>(d.a[i][j].imag());
        }
        re[i][d.n] = static_cast<double>(d.b[i].real());
        im[i][d.n] = static_cast<double>(d.b[i].imag());
    }
}

struct Solved {
    Complex x[6];
    Complex inverse[6][6];
    Complex determinant;
    double condition = 0.0;
};

// Runs one form of the solver and collects what it leaves in place: the inverse where A was and
// the solution in column n. The real form never sees im, which still holds the loaded imaginary
// parts, so it suits systems where those are 0.
Solved solve(const Dense& d, bool complex) {
    ZeroedMatrix re;
    ZeroedMatrix im;
    load(d, re, im);
    Solved s;
    if (complex) {
        double det_re = 0.0;
        double det_im = 0.0;
        // The two forms return different things. This one returns the condition and passes the
        // determinant out in two parts, while the real form returns the determinant and passes the
        // condition out.
        s.condition = solve_complex_system(d.n, re, im, 1, det_re, det_im);
        s.determinant = Complex(det_re, det_im);
    } else {
        s.determinant = solve_real_system(d.n, re, 1, s.condition);
    }
    for (int i = 0; i < d.n; ++i) {
        s.x[i] = Complex(re[i][d.n], im[i][d.n]);
        for (int j = 0; j < d.n; ++j) {
            s.inverse[i][j] = Complex(re[i][j], im[i][j]);
        }
    }
    return s;
}

// Checks the solution and the inverse by multiplying them back into A, which needs no reference.
// The determinant and the condition cannot be checked that way, so they are compared with the long
// double elimination.
void expect_regular_solution(const Dense& d, const Solved& s, const char* what) {
    const int n = d.n;
    const long double norm_a = frobenius(n, d.a);
    long double norm_x = 0;
    for (int i = 0; i < n; ++i) {
        norm_x += std::norm(s.x[i]);
    }
    norm_x = std::sqrt(norm_x);
    for (int i = 0; i < n; ++i) {
        Complex residual = -d.b[i];
        for (int j = 0; j < n; ++j) {
            residual += d.a[i][j] * s.x[j];
        }
        // The rounding error of A*x grows with the sizes of A and x, so the bound is scaled by
        // both norms.
        EXPECT_LE(std::abs(residual), 1e-12L * norm_a * norm_x) << what << " row " << i;
        for (int j = 0; j < n; ++j) {
            Complex product = 0;
            for (int k = 0; k < n; ++k) {
                product += d.a[i][k] * s.inverse[k][j];
            }
            const Complex identity = i == j ? 1 : 0;
            EXPECT_LE(std::abs(product - identity), 1e-12L) << what << " A*inv at " << i << j;
        }
    }
    const Reference ref = reference_solution(d);
    EXPECT_LE(std::abs(s.determinant - ref.determinant), 1e-12L * std::abs(ref.determinant))
        << what;
    // The condition is the Frobenius norm of A times that of its inverse.
    const long double condition = norm_a * frobenius(n, ref.inverse);
    EXPECT_LE(std::fabs(s.condition - condition), 1e-12L * condition) << what;
}

class MatrixToolkit : public ::testing::Test {
  protected:
    void SetUp() override { reset_process_state(); }
};

// The seed is fixed, so a failure named by form, size and trial comes back on the next run. There
// are 20 systems for each of five sizes in both forms.
TEST_F(MatrixToolkit, RandomRegularSystemsSolveAndInvert) {
    std::mt19937_64 rng(20261218);
    for (const bool complex : {false, true}) {
        for (int n = 2; n <= 6; ++n) {
            for (int trial = 0; trial < 20; ++trial) {
                const Dense d = random_system(rng, n, complex);
                const std::string what = std::string(complex ? "complex" : "real") +
                                         " n=" + std::to_string(n) + " trial " +
                                         std::to_string(trial);
                expect_regular_solution(d, solve(d, complex), what.c_str());
            }
        }
    }
}

// The two forms may round differently, so they agree to a relative 1e-12. The imaginary part has
// nothing but zeros to come from and must be exactly 0.
TEST_F(MatrixToolkit, ComplexFormOfARealSystemMatchesTheRealForm) {
    std::mt19937_64 rng(7);
    const Dense d = random_system(rng, 5, false);
    const Solved real = solve(d, false);
    const Solved complex = solve(d, true);
    EXPECT_NEAR(static_cast<double>(real.determinant.real()),
                static_cast<double>(complex.determinant.real()),
                1e-12 * std::fabs(static_cast<double>(real.determinant.real())));
    EXPECT_EQ(complex.determinant.imag(), 0.0L);
    EXPECT_NEAR(real.condition, complex.condition, 1e-12 * real.condition);
}

TEST_F(MatrixToolkit, TwoByTwoExample) {
    ZeroedMatrix a;
    const double entries[2][3] = {{1, 2, 5}, {3, 4, 6}};
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            a[i][j] = entries[i][j];
        }
    }
    double condition = 0.0;
    EXPECT_DOUBLE_EQ(solve_real_system(2, a, 1, condition), -2.0);
    EXPECT_DOUBLE_EQ(condition, 15.0);
    // Each row holds the inverse and then the solution, in the places where A and b stood.
    const double expected[2][3] = {{-2, 1, -4}, {1.5, -0.5, 4.5}};
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(a[i][j], expected[i][j], 1e-15) << i << "," << j;
        }
    }
}

// Both entries sit off the diagonal, so a swap is needed, and it gives the determinant its sign.
// The matrix is its own inverse, with norm root 2, so the condition is 2.
TEST_F(MatrixToolkit, PermutationMatrixPivotsOnTheFirstOfEqualEntries) {
    ZeroedMatrix a;
    a[0][1] = 1.0;
    a[1][0] = 1.0;
    double condition = 0.0;
    EXPECT_EQ(solve_real_system(2, a, -1, condition), -1.0);
    EXPECT_EQ(a[0][0], 0.0);
    EXPECT_EQ(a[0][1], 1.0);
    EXPECT_EQ(a[1][0], 1.0);
    EXPECT_EQ(a[1][1], 0.0);
    EXPECT_DOUBLE_EQ(condition, 2.0);
}

// The two entries of magnitude 1.1 tie; the scan goes row by row and keeps the first, (0, 1).
// Pivoting on (1, 0) instead (a scan by columns, or >= in place of >) gives the same numbers
// but for the last bit of three of them.
TEST_F(MatrixToolkit, TiedPivotIsTheFirstInRowOrderToTheLastBit) {
    ZeroedMatrix a;
    const double entries[2][3] = {{-0.7, 1.1, 0.9}, {1.1, 0.7, -0.7}};
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            a[i][j] = entries[i][j];
        }
    }
    double condition = 0.0;
    EXPECT_EQ(solve_real_system(2, a, 1, condition), -1.7000000000000002);
    // The two entries near 0.647 are both 11/17 in exact arithmetic and differ here in the last
    // bit. Comparing with a tolerance would hide which pivot was taken.
    const double expected[2][3] = {{-0.41176470588235287, 0.6470588235294118, -0.8235294117647057},
                                   {0.6470588235294119, 0.41176470588235287, 0.2941176470588237}};
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_EQ(a[i][j], expected[i][j]) << i << "," << j;
        }
    }
}

// The solution has to equal b, and the determinant has to be exactly 1. The norm of the identity
// is root 6, for it and for its inverse, which gives the condition 6.
TEST_F(MatrixToolkit, IdentityNeedsNoSwaps) {
    for (const bool complex : {false, true}) {
        Dense d;
        d.n = 6;
        for (int i = 0; i < 6; ++i) {
            d.a[i][i] = 1;
            d.b[i] = i;
        }
        const Solved s = solve(d, complex);
        EXPECT_EQ(s.determinant, Complex(1)) << complex;
        EXPECT_DOUBLE_EQ(s.condition, 6.0) << complex;
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(s.x[i], Complex(i)) << complex;
            for (int j = 0; j < 6; ++j) {
                EXPECT_EQ(s.inverse[i][j], Complex(i == j ? 1 : 0)) << complex;
            }
        }
    }
}

// A singular matrix is reported as determinant 0 together with condition 0. The two forms have
// different pivot tolerances, 1e-14 for real and 1e-16 for complex where the largest entry is 1,
// so each boundary case runs in its own form.
TEST_F(MatrixToolkit, SingularExitGivesZeroDeterminantAndCondition) {
    enum Forms { both, real_only, complex_only };
    struct Case {
        const char* name;
        Forms forms;
        int n;
        double a[3][3];
    };
    // A pivot equal to the tolerance already counts as singular. In the last case 0.3 is not
    // exactly three times 0.1 in binary, so elimination may leave a tiny remainder instead of 0,
    // and the tolerance has to catch it.
    const Case cases[] = {
        {"all zero", both, 3, {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        {"pivot equal to the real tolerance", real_only, 2, {{1, 0}, {0, 1e-14}}},
        {"pivot equal to the complex tolerance", complex_only, 2, {{1, 0}, {0, 1e-16}}},
        {"row multiple of another", both, 2, {{1, 2}, {2, 4}}},
        {"row multiple, three rows", both, 3, {{0.1, 0.7, 0.3}, {0.3, 2.1, 0.9}, {1, 5, 2}}},
    };
    for (const Case& c : cases) {
        for (const bool complex : {false, true}) {
            if ((complex && c.forms == real_only) || (!complex && c.forms == complex_only)) {
                continue;
            }
            Dense d;
            d.n = c.n;
            for (int i = 0; i < c.n; ++i) {
                for (int j = 0; j < c.n; ++j) {
                    d.a[i][j] = c.a[i][j];
                }
            }
            const Solved s = solve(d, complex);
            EXPECT_EQ(s.determinant, Complex(0)) << c.name << (complex ? " complex" : " real");
            EXPECT_EQ(s.condition, 0.0) << c.name << (complex ? " complex" : " real");
        }
    }
}

// The counterpart of the boundary case above: slightly more than 1e-14 beside a 1 is accepted.
TEST_F(MatrixToolkit, PivotJustAboveTheToleranceIsRegular) {
    ZeroedMatrix a;
    a[0][0] = 1.0;
    a[1][1] = 1.0000001e-14;
    double condition = 0.0;
    EXPECT_NE(solve_real_system(2, a, 1, condition), 0.0);
}

// The determinant is about 1e-10, far above the tolerance. The norm of A is about 2 and that of
// its inverse about 2e10, so the condition is near 4e10. A small residual is still required,
// although x itself may lose many digits.
TEST_F(MatrixToolkit, NearlySingularSystemStillSolves) {
    for (const bool complex : {false, true}) {
        Dense d;
        d.n = 2;
        d.a[0][0] = d.a[0][1] = d.a[1][0] = 1;
        d.a[1][1] = 1 + 1e-10L;
        d.b[0] = 2;
        d.b[1] = static_cast<double>(2 + 1e-10L);
        const Solved s = solve(d, complex);
        const Reference ref = reference_solution(d);
        EXPECT_NEAR(static_cast<double>(s.determinant.real()),
                    static_cast<double>(ref.determinant.real()), 1e-15)
            << complex;
        EXPECT_GT(s.condition, 1e10) << complex;
        for (int i = 0; i < 2; ++i) {
            const Complex residual = d.a[i][0] * s.x[0] + d.a[i][1] * s.x[1] - d.b[i];
            EXPECT_LE(std::abs(residual), 1e-14L) << complex << " row " << i;
        }
    }
}

// Scaling six rows by 1e-60 scales the determinant by 1e-360, below the smallest double, so it
// becomes 0. The condition stays positive, and that tells this result from a singular one. It also
// shows that the pivot tolerance follows the size of the entries, as a fixed 1e-14 would refuse
// them all.
TEST_F(MatrixToolkit, TinyEntriesUnderflowTheDeterminantButInvert) {
    std::mt19937_64 rng(3);
    Dense d = random_system(rng, 6, false);
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j < 6; ++j) {
            d.a[i][j] *= 1e-60L;
        }
    }
    const Solved s = solve(d, false);
    EXPECT_EQ(s.determinant, Complex(0));
    EXPECT_GT(s.condition, 1.0);
    for (int i = 0; i < 6; ++i) {
        // Just the diagonal of A times its inverse is formed, where the factors 1e-60 and 1e60
        // cancel to 1.
        Complex product = 0;
        for (int k = 0; k < 6; ++k) {
            product += d.a[i][k] * s.inverse[k][i];
        }
        EXPECT_NEAR(static_cast<double>(product.real()), 1.0, 1e-12);
    }
}

// With a negative flag the solver computes the inverse, determinant and condition but does not
// treat column n as a right side. The values 7, 8 and 9 placed there must come back unchanged.
TEST_F(MatrixToolkit, NegativeFlagLeavesColumnNAlone) {
    for (const bool complex : {false, true}) {
        ZeroedMatrix re;
        ZeroedMatrix im;
        re[0][0] = 2;
        re[0][1] = 1;
        re[1][0] = 1;
        re[1][1] = 3;
        re[0][2] = 7;
        re[1][2] = 8;
        im[0][2] = 9;
        double condition = 0.0;
        double det_re = 0.0;
        double det_im = 0.0;
        if (complex) {
            condition = solve_complex_system(2, re, im, -1, det_re, det_im);
        } else {
            det_re = solve_real_system(2, re, -1, condition);
        }
        EXPECT_DOUBLE_EQ(det_re, 5.0);
        EXPECT_EQ(re[0][2], 7.0);
        EXPECT_EQ(re[1][2], 8.0);
        EXPECT_EQ(im[0][2], 9.0);
        // The determinant is 2*3 - 1*1 = 5, so the first entry of the inverse is 3/5.
        EXPECT_NEAR(re[0][0], 0.6, 1e-15);
    }
}

TEST_F(MatrixToolkit, ComplexSystemWithKnownSolution) {
    // [[1, i], [i, 2]] x = [i, 2 + 3i] has the solution x = [1, 1 + i].
    ZeroedMatrix re;
    ZeroedMatrix im;
    im[0][1] = 1;
    re[0][0] = 1;
    im[1][0] = 1;
    re[1][1] = 2;
    re[0][2] = 0;  // 1*1 + i*(1+i) = i
    im[0][2] = 1;
    re[1][2] = 2;  // i*1 + 2*(1+i) = 2 + 3i
    im[1][2] = 3;
    double det_re = 0.0;
    double det_im = 0.0;
    const double condition = solve_complex_system(2, re, im, 1, det_re, det_im);
    EXPECT_DOUBLE_EQ(det_re, 3.0);  // 1*2 - i*i
    EXPECT_EQ(det_im, 0.0);
    // The exact value is 7/3: the squares in A add up to 7, and the inverse has the same squares
    // divided by 9.
    EXPECT_GT(condition, 1.0);
    EXPECT_NEAR(re[0][2], 1.0, 1e-15);
    EXPECT_NEAR(im[0][2], 0.0, 1e-15);
    EXPECT_NEAR(re[1][2], 1.0, 1e-15);
    EXPECT_NEAR(im[1][2], 1.0, 1e-15);
}

// The failure ends the process, so each number runs in a child process that must exit with code 1.
// The expected text is a regular expression, hence the escaped brackets. The recorder is created
// inside the block so that it belongs to the child.
TEST(MatrixAllocationDeathTest, FailuresAreFatalWithTheirNumber) {
    for (const int which : {1, 2}) {
        const std::string expected = "Fatal Error!: allocation failure " + std::to_string(which) +
                                     " in matrix\\(\\)  This program will now terminate!";
        EXPECT_EXIT(
            {
                ScopedRecordingPlatform recording;
                fail_next_matrix_allocation(which);
                Matrix m = matrix(matrix_last_row, matrix_last_column);
                release_matrix(m);
            },
            ::testing::ExitedWithCode(1), expected);
    }
}

// The arguments are the last indices and not counts, so a row is matrix_last_column + 1 entries
// long and each row must start right where the one before it ends.
TEST(MatrixAllocation, RowsFollowOneAnotherInOneBlock) {
    Matrix m = matrix(matrix_last_row, matrix_last_column);
    for (int r = 1; r <= matrix_last_row; ++r) {
        EXPECT_EQ(m[r], m[r - 1] + matrix_last_column + 1);
    }
    release_matrix(m);
}

}  // namespace
}  // namespace numora
