// SPDX-License-Identifier: MIT
#pragma once

// The comparisons of the iteration benchmark, each a table of rows whose cells time the same
// formula in different hands. Programs are compiled when a comparison is made; make it after
// start_engine().

#include "bench/interleaved_timing.h"

namespace numora::bench {

// One compiled run (run_program) per point beside muparser and the formula in C++ (double and
// std::complex<double>), at the points of an integ panel over [0, 1].
[[nodiscard]] Comparison per_point_comparison();

// What a run costs beside its operations: @x and @x+1, per point, beside muparser.
[[nodiscard]] Comparison fixed_cost_comparison();

// run_program_batch over the 1025 points of a panel, as integ hands them over, beside the
// formula in C++ over the same points.
[[nodiscard]] Comparison batch_comparison();

// integ over the compiled formula beside the same routine over the formula in C++.
[[nodiscard]] Comparison integ_comparison();

// slope, root and rootc, the same way.
[[nodiscard]] Comparison routine_comparison();

// Whole calls of the four iteration functions from the text of a line.
[[nodiscard]] Comparison whole_call_comparison();

}  // namespace numora::bench
