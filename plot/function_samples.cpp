// SPDX-License-Identifier: MIT
// Sampling a function for its plot: a grid of two points per pixel column, refined where the
// line bends or ends, and the stretches no line may cross.
#include "plot/function_samples.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace numora {
namespace {

constexpr int points_per_column = 2;
constexpr int most_points_per_column = 24;
constexpr int refinement_levels = 10;   // a stretch is halved down to 1/2^10 of the grid's
constexpr double bend_tolerance = 0.5;  // pixels
constexpr double jump_tolerance = 2.0;  // pixels, at the narrowest stretch

[[nodiscard]] double part(const FunctionSample& sample, bool imaginary) {
    return imaginary ? sample.value.im : sample.value.re;
}

[[nodiscard]] bool has_point(const FunctionSample& sample, bool imaginary) {
    return !sample.failed && std::isfinite(part(sample, imaginary));
}

// How far, in pixels, the middle one of three samples lies off the line through the outer two.
[[nodiscard]] double bend(const FunctionSample& a, const FunctionSample& b, const FunctionSample& c,
                          bool imaginary, double y_scale) {
    if (!has_point(a, imaginary) || !has_point(b, imaginary) || !has_point(c, imaginary)) {
        return 0.0;
    }
    const double t = (b.x - a.x) / (c.x - a.x);
    const double on_line = part(a, imaginary) + (part(c, imaginary) - part(a, imaginary)) * t;
    return std::fabs(part(b, imaginary) - on_line) * y_scale;
}

// The largest bend at sample i, over the parts drawn.
[[nodiscard]] double bend_at(const std::vector<FunctionSample>& s, std::size_t i, bool complex,
                             double y_scale) {
    if (i == 0 || i + 1 >= s.size()) {
        return 0.0;
    }
    double largest = bend(s[i - 1], s[i], s[i + 1], false, y_scale);
    if (complex) {
        largest = std::max(largest, bend(s[i - 1], s[i], s[i + 1], true, y_scale));
    }
    return largest;
}

// Whether the stretch from sample i to i + 1 wants its middle: the line bends at either end,
// or a part has a point at one end and none at the other.
[[nodiscard]] bool wants_middle(const std::vector<FunctionSample>& s, std::size_t i, bool complex,
                                double y_scale) {
    const FunctionSample& a = s[i];
    const FunctionSample& b = s[i + 1];
    if (has_point(a, false) != has_point(b, false) ||
        (complex && has_point(a, true) != has_point(b, true))) {
        return true;
    }
    return bend_at(s, i, complex, y_scale) > bend_tolerance ||
           bend_at(s, i + 1, complex, y_scale) > bend_tolerance;
}

void evaluate_samples(PlottedFunction& f, const std::vector<double>& x,
                      std::vector<FunctionSample>& samples) {
    const std::size_t n = x.size();
    std::vector<ComplexValue> values(n);
    const std::unique_ptr<bool[]> failed(new bool[n]);
    evaluate_plotted(f, x.data(), static_cast<int>(n), values.data(), failed.get());
    samples.resize(n);
    for (std::size_t k = 0; k < n; ++k) {
        samples[k] = {x[k], values[k], failed[k]};
    }
}

[[nodiscard]] bool any_imaginary(const std::vector<FunctionSample>& samples) {
    return std::any_of(samples.begin(), samples.end(), [](const FunctionSample& s) {
        return !s.failed && s.value.im != 0.0 && !std::isnan(s.value.im);
    });
}

// The grid and the extra points within the range, ascending, each once.
void place_grid(const SamplingGoal& goal, std::vector<double>& x) {
    const int steps = points_per_column * std::max(1, goal.columns);
    x.clear();
    for (int k = 0; k <= steps; ++k) {
        x.push_back(k == steps ? goal.x_max : goal.x_min + (goal.x_max - goal.x_min) * k / steps);
    }
    for (const double extra : goal.also_at) {
        if (extra > goal.x_min && extra < goal.x_max) {
            x.push_back(extra);
        }
    }
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
}

// The middles of the stretches that want one, merged in; false when there were none.
bool refine_once(PlottedFunction& f, std::vector<FunctionSample>& samples, bool complex,
                 double y_scale, double narrowest, std::size_t limit) {
    std::vector<double> x;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const double a = samples[i].x;
        const double b = samples[i + 1].x;
        const double middle = a + (b - a) / 2;
        if (b - a > narrowest && middle > a && middle < b &&
            wants_middle(samples, i, complex, y_scale)) {
            x.push_back(middle);
        }
    }
    if (x.empty() || samples.size() + x.size() > limit) {
        return false;
    }
    std::vector<FunctionSample> middles;
    evaluate_samples(f, x, middles);
    std::vector<FunctionSample> merged(samples.size() + middles.size());
    std::merge(samples.begin(), samples.end(), middles.begin(), middles.end(), merged.begin(),
               [](const FunctionSample& p, const FunctionSample& q) { return p.x < q.x; });
    samples.swap(merged);
    return true;
}

// The stretches at the narrowest width that still bend and jump: no line crosses them.
void mark_breaks(std::vector<FunctionSample>& s, bool complex, double y_scale, double narrowest) {
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i + 1].x - s[i].x > 2 * narrowest) {
            continue;
        }
        const bool bends = bend_at(s, i, complex, y_scale) > bend_tolerance ||
                           bend_at(s, i + 1, complex, y_scale) > bend_tolerance;
        for (const bool imaginary : {false, true}) {
            const bool jumps =
                has_point(s[i], imaginary) && has_point(s[i + 1], imaginary) &&
                std::fabs(part(s[i + 1], imaginary) - part(s[i], imaginary)) * y_scale >
                    jump_tolerance;
            (imaginary ? s[i].imaginary_break : s[i].real_break) = bends && jumps;
        }
    }
}

}  // namespace

bool has_real_point(const FunctionSample& sample) {
    return has_point(sample, false);
}

bool has_imaginary_point(const FunctionSample& sample) {
    return has_point(sample, true);
}

bool joins_real(const FunctionSample& sample, const FunctionSample& next) {
    return has_point(sample, false) && has_point(next, false) && !sample.real_break;
}

bool joins_imaginary(const FunctionSample& sample, const FunctionSample& next) {
    return has_point(sample, true) && has_point(next, true) && !sample.imaginary_break;
}

void fit_y_range(const std::vector<FunctionSample>& samples, bool complex, bool holds_zero,
                 double& y_min, double& y_max) {
    std::vector<double> values;
    values.reserve(samples.size() * 2);
    for (const FunctionSample& s : samples) {
        for (const bool imaginary : {false, true}) {
            if ((!imaginary || complex) && has_point(s, imaginary)) {
                values.push_back(part(s, imaginary));
            }
        }
    }
    if (holds_zero) {
        values.push_back(0.0);
    }
    if (values.empty()) {
        y_min = -1.0;
        y_max = 1.0;
        return;
    }
    std::sort(values.begin(), values.end());
    double low = values.front();
    double high = values.back();
    // Near a pole a few values run off: where the middle 96 % span less than a tenth of the
    // whole, the rest is left out.
    const std::size_t cut = values.size() / 50;
    const double inner_low = values[cut];
    const double inner_high = values[values.size() - 1 - cut];
    if ((inner_high - inner_low) * 10 < high - low) {
        const double inner_margin = (inner_high - inner_low) * 0.5;
        low = inner_low - inner_margin;
        high = inner_high + inner_margin;
        if (holds_zero) {
            low = std::min(low, 0.0);
            high = std::max(high, 0.0);
        }
    }
    if (!(high - low > std::max(std::fabs(low), std::fabs(high)) * 1e-9)) {
        const double half = std::max(std::fabs(low) * 0.1, 1.0);
        low -= half;
        high += half;
    }
    const double margin = (high - low) * 0.05;
    y_min = low - margin;
    y_max = high + margin;
}

void sample_function(PlottedFunction& f, const SamplingGoal& goal, SampledFunction& out) {
    std::vector<double> x;
    place_grid(goal, x);
    evaluate_samples(f, x, out.samples);
    out.complex = any_imaginary(out.samples);
    out.y_min = goal.y_min;
    out.y_max = goal.y_max;
    if (goal.fit_y) {
        fit_y_range(out.samples, out.complex, goal.y_range_holds_zero, out.y_min, out.y_max);
    }
    const double y_scale = std::max(1, goal.rows) / (out.y_max - out.y_min);
    const double grid_step =
        (goal.x_max - goal.x_min) / (points_per_column * std::max(1, goal.columns));
    const double narrowest = grid_step / (1 << refinement_levels);
    const std::size_t limit =
        static_cast<std::size_t>(most_points_per_column) * std::max(1, goal.columns) + 1;
    for (int level = 0; level < refinement_levels; ++level) {
        if (!refine_once(f, out.samples, out.complex, y_scale, narrowest, limit)) {
            break;
        }
        out.complex = out.complex || any_imaginary(out.samples);
    }
    mark_breaks(out.samples, out.complex, y_scale, narrowest);
}

}  // namespace numora
