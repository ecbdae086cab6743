// SPDX-License-Identifier: MIT
#pragma once

// The formulas the iteration benchmark compares, each as our engine reads it, as muparser reads
// it, and written in C++ (x^n as std::pow, which gives what the engine gives to within an ulp).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/complex_value.h"
#include "engine/integrand.h"

namespace numora::bench {

// The formula in C++ once at each of `count` points, cycling through points[0..n-1], every
// value kept from the optimiser.
using NativeAtPoints = void (*)(const double* points, int n, std::int64_t count);

struct Formula {
    std::string name;
    std::string ours;      // in terms of @x
    std::string muparser;  // in terms of x
    NativeAtPoints native_double = nullptr;
    NativeAtPoints native_complex = nullptr;
    // The formula in C++ at count real points (their imaginary parts are not read).
    void (*native_at_real_points)(const ComplexValue* points, int count,
                                  ComplexValue* values) = nullptr;
    // The formula in C++ as the numeric routines take a formula: one point, or many at once with
    // the formula inlined into the loop over them.
    Integrand native;
    double root_from = 0.0;  // root scans from here to root_to where the two differ
    double root_to = 0.0;
    bool complex_root = false;  // rootc from 1+1i finds a root
};

// The eight formulas of the per-point, batch and integ comparisons.
[[nodiscard]] std::vector<Formula> compared_formulas();

// Two that integ also runs over [-5, 5]: sqrt(@x^2+1), one of the eight, and exp(-@x^2).
[[nodiscard]] Formula hypotenuse();
[[nodiscard]] Formula gaussian();

}  // namespace numora::bench
