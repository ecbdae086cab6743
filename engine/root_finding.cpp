// SPDX-License-Identifier: MIT
// find_first_root: the panel scan of root.
#include "engine/root_finding.h"

#include <cmath>

#include "engine/engine_state.h"
#include "platform/progress_window.h"

namespace numora {
namespace {

constexpr int sample_count = 6;
constexpr int panel_limit = 100000;

// P0..P3 split the panel in thirds; P4 and P5 lie inside the last third and are sampled last.
struct Panel {
    double third = 0.0;
    double points[sample_count] = {};
    double values[sample_count] = {};
};

// Slope of f at one edge of a panel and how flat f is there.
struct EdgeSlope {
    double slope = 0.0;
    double flatness = 0.0;
};

enum class Sample { value, root, failed };

void place_panel(double x, double width, Panel& panel) {
    const double h3 = width / 3.0;
    panel.third = h3;
    panel.points[0] = x;
    panel.points[1] = x + h3;
    panel.points[2] = x + 2.0 * h3;
    panel.points[3] = x + 3.0 * h3;
    panel.points[4] = panel.points[2] + 0.333 * (panel.points[3] - panel.points[2]);
    panel.points[5] = panel.points[2] + 0.533 * (panel.points[3] - panel.points[2]);
}

// What f's value at a sample means for the scan.
[[nodiscard]] Sample judge_sample(const Integrand& f, ComplexValue result, double& value) {
    if (result.im != 0.0) {
        raise_error(error_root_complex_value, f.position);
        return Sample::failed;
    }
    if (result.re == 0.0) {
        return Sample::root;
    }
    if (result.re == HUGE_VAL) {
        raise_error(error_root_infinite_value, f.position);
        return Sample::failed;
    }
    if (std::isnan(result.re) || result.re == -HUGE_VAL) {
        raise_error(error_root_invalid_value, f.position);
        return Sample::failed;
    }
    value = result.re;
    return Sample::value;
}

// Samples the panel in order; stops at the first root or failure. f runs at the six points at
// once, unless a run fails: that run might lie beyond a root or a value that ends the scan, so
// the samples are then taken one at a time, as far as they go.
[[nodiscard]] Sample sample_panel(const Integrand& f, Panel& panel, double& root) {
    ComplexValue points[sample_count];
    for (int k = 0; k < sample_count; ++k) {
        points[k] = {panel.points[k], 0.0};
    }
    ComplexValue results[sample_count];
    const EngineError before = engine.error;
    const bool all_run = f.evaluate(points, sample_count, results);
    if (!all_run) {
        engine.error = before;
    }
    for (int k = 0; k < sample_count; ++k) {
        if (!all_run && !f.evaluate(points[k], results[k])) {
            return Sample::failed;
        }
        const Sample outcome = judge_sample(f, results[k], panel.values[k]);
        if (outcome == Sample::root) {
            root = panel.points[k];
        }
        if (outcome != Sample::value) {
            return outcome;
        }
    }
    return Sample::value;
}

// How far the last third strays from the parabola through P0, P1, P2, relative to
// the largest value of the panel.
double roughness(const Panel& panel) {
    const double* p = panel.points;
    const double* v = panel.values;
    const double h2 = panel.third * panel.third;
    const auto parabola = [&](double t) {
        return v[0] * (t - p[1]) * (t - p[2]) / (2.0 * h2) - v[1] * (t - p[0]) * (t - p[2]) / h2 +
               v[2] * (t - p[0]) * (t - p[1]) / (2.0 * h2);
    };
    double largest = 0.0;
    for (double value : panel.values) {
        largest = std::fmax(largest, std::fabs(value));
    }
    return (std::fabs(v[3] - parabola(p[3])) + std::fabs(v[4] - parabola(p[4])) +
            std::fabs(v[5] - parabola(p[5]))) /
           largest;
}

bool opposite_signs(double u, double v) {
    return std::signbit(u) != std::signbit(v);
}

// The first sign change along the sample order after sample `after`, as the index of its later
// sample; 0 when there is none.
int next_sign_change(const Panel& panel, int after) {
    for (int k = after + 1; k < sample_count; ++k) {
        if (opposite_signs(panel.values[k - 1], panel.values[k])) {
            return k;
        }
    }
    return 0;
}

double flatness(double u, double v) {
    if (u == v) {
        return 14.0;
    }
    return std::fabs(std::log10(std::fabs(u - v) / std::fmax(std::fabs(u), std::fabs(v))));
}

EdgeSlope edge_slope(double from, double to, double h3) {
    return {(to - from) / h3, flatness(from, to)};
}

// A slope that turns round where f is not flat may hide a root touching zero.
bool touching_suspected(EdgeSlope start, EdgeSlope end) {
    return (start.flatness < 12.0 || end.flatness < 12.0) && start.slope != 0.0 &&
           end.slope != 0.0 && opposite_signs(start.slope, end.slope);
}

bool passes(double x, double width, double b, double direction) {
    return direction > 0.0 ? x + width > b : x + width < b;
}

// What the scan carries from one accepted panel to the next.
struct EdgeState {
    bool first = true;
    EdgeSlope start;
};

// f changes sign through a pole as well as through a root (1/x at 0, tan at pi/2), and the
// refinement closes in on either. At a pole f is larger than at both ends of the bracket.
[[nodiscard]] bool is_pole(const Integrand& f, double x, double f1, double f2) {
    ComplexValue value;
    return f.evaluate(x, value) && std::fabs(value.re) > std::fmax(std::fabs(f1), std::fabs(f2));
}

// On an accepted panel a sign change is refined: a root ends the search, as does a failed
// refinement, and a pole is passed by; otherwise a slope turning round may start the touching
// search. Sample::value means the scan goes on.
[[nodiscard]] Sample look_for_root(const Integrand& f, const Panel& panel, EdgeState& edges,
                                   double& root) {
    for (int k = next_sign_change(panel, 0); k > 0; k = next_sign_change(panel, k)) {
        const double f1 = panel.values[k - 1];
        const double f2 = panel.values[k];
        if (!refine_bracket(f, panel.points[k - 1], f1, panel.points[k], f2, root)) {
            return Sample::failed;
        }
        if (!is_pole(f, root, f1, f2)) {
            return Sample::root;
        }
    }
    if (edges.first) {
        edges.start = edge_slope(panel.values[0], panel.values[1], panel.third);
        edges.first = false;
    }
    const EdgeSlope end = edge_slope(panel.values[2], panel.values[3], panel.third);
    const bool suspected = touching_suspected(edges.start, end);
    edges.start = end;
    if (!suspected) {
        return Sample::value;
    }
    // A touching search that finds nothing may leave an error behind; the scan goes on as if
    // it had not run.
    const EngineError before = engine.error;
    if (find_touching_root(f, panel.points[0], panel.values[0], panel.third,
                           panel.points[0] - 2.0 * panel.third, panel.points[3] + 2.0 * panel.third,
                           root)) {
        return Sample::root;
    }
    engine.error = before;
    return Sample::value;
}

}  // namespace

bool find_first_root(const Integrand& f, double a, double b, ComplexValue& root) {
    if (b - a == 0.0) {
        raise_error(error_root_equal_limits, f.position);
        return false;
    }
    ProgressWindow progress(root_progress_caption, centre_on_main_window);
    progress.set_position(0);
    ComplexValue at_a;
    if (!f.evaluate(a, at_a)) {
        return false;
    }
    if (at_a.re == 0.0) {
        root = {a, 0.0};
        return true;
    }
    double width = (b - a) * 0.05 * 1.0031234567;
    double x = a;
    const double direction = (b - a) / std::fabs(b - a);
    const double narrowest = std::fabs(b - a) * 1e-6;
    bool last = false;
    EdgeState edges;
    for (int count = 1;; ++count) {
        Panel panel;
        place_panel(x, width, panel);
        double found = 0.0;
        Sample outcome = sample_panel(f, panel, found);
        // Too coarse only when the test gives a number at or above the limit: near the top of
        // the doubles the parabola overflows, and halving would not make it fit.
        const bool accepted = outcome == Sample::value &&
                              !(roughness(panel) >= 0.01 && std::fabs(width) >= narrowest);
        if (accepted) {
            outcome = look_for_root(f, panel, edges, found);
        }
        if (outcome == Sample::failed) {
            return false;
        }
        if (outcome == Sample::root) {
            root = {found, 0.0};
            return true;
        }
        if (accepted) {
            x += width;
            width *= 1.1;
        } else {
            width /= 2.0;
            last = false;
        }
        progress.set_position(static_cast<int>((x - a) / (b - a) * 100.0));
        if (progress.cancel_requested()) {
            raise_error(error_root_cancelled, f.position);
            return false;
        }
        const bool running = !(accepted && last);
        if (running && passes(x, width, b, direction)) {
            width = b - x;
            last = true;
        }
        if (count > panel_limit) {
            progress.set_position(100);
            raise_error(error_root_too_many_iterations, f.position);
            return false;
        }
        if (!running) {
            raise_error(error_root_not_found, f.position);
            return false;
        }
    }
}

}  // namespace numora
