// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <vector>

#include "engine/complex_value.h"
#include "plot/plotted_function.h"

namespace numora {

// One point of a sampled function.
struct FunctionSample {
    double x = 0.0;
    ComplexValue value;
    bool failed = false;  // the run failed here: no value
    // No line to the next sample: the part jumps there by more than the plot can show as a
    // line (a pole, a step), though each end has a value.
    bool real_break = false;
    bool imaginary_break = false;
};

// Whether a sample gives a point of the real part, or of the imaginary part: a value, finite.
[[nodiscard]] bool has_real_point(const FunctionSample& sample);
[[nodiscard]] bool has_imaginary_point(const FunctionSample& sample);

// Whether a line joins the sample to the next one (same part).
[[nodiscard]] bool joins_real(const FunctionSample& sample, const FunctionSample& next);
[[nodiscard]] bool joins_imaginary(const FunctionSample& sample, const FunctionSample& next);

// What the sampling is for: the x range and how many pixel columns it spans; the y range and
// how many pixel rows, unless fit_y asks for a y range that shows the samples.
struct SamplingGoal {
    double x_min = -10.0;
    double x_max = 10.0;
    int columns = 1;
    int rows = 1;
    double y_min = -1.0;
    double y_max = 1.0;
    bool fit_y = true;
    // With fit_y: the fitted range reaches to y = 0 (the axis an area or a root stands on).
    bool y_range_holds_zero = false;
    // Points sampled besides the grid where they lie in the x range: a call's limits, its
    // point, the roots.
    std::span<const double> also_at = {};
};

struct SampledFunction {
    std::vector<FunctionSample> samples;  // by x, ascending
    bool complex = false;                 // some value has an imaginary part other than 0
    double y_min = -1.0;                  // the y range the samples were refined for
    double y_max = 1.0;
};

// Samples f over the goal's x range: two points per pixel column, then, level by level, the
// middle of every stretch where the line through the samples bends by more than half a pixel,
// and of every stretch between a value and none (a failed run, a non-finite value), down to a
// thousandth of a column. A stretch still bending by more than two pixels at that width is a
// jump or a pole: no line crosses it. Never more than 24 points per column in all. The engine's
// state is left as it was. `out` keeps its storage for the next sampling.
void sample_function(PlottedFunction& f, const SamplingGoal& goal, SampledFunction& out);

// A y range that shows the samples' finite values (both parts where there are imaginary
// parts), with a margin: all of them, unless a few lie far out (near a pole), which are then
// left out; with holds_zero, reaching to 0.
void fit_y_range(const std::vector<FunctionSample>& samples, bool complex, bool holds_zero,
                 double& y_min, double& y_max);

}  // namespace numora
