// SPDX-License-Identifier: MIT
#include "plot/marked_roots.h"

#include <algorithm>
#include <cmath>

#include "engine/program_integrand.h"
#include "engine/root_finding.h"
#include "plot/kept_engine_state.h"
#include "plot/shared_progress_window.h"

namespace numora {
namespace {

// Past a root, the next search starts this far on (relative to the interval), so that it does
// not meet the same root again; roots closer together than that count as one.
constexpr double step_past_root = 1e-9;

}  // namespace

void find_marked_roots(PlottedFunction& f, double a, double b, WindowId centre_on,
                       MarkedRoots& out) {
    out = {};
    const KeptEngineState kept;
    const double direction = b > a ? 1.0 : -1.0;
    const double step = std::fabs(b - a) * step_past_root;
    const Integrand integrand = program_integrand(f.program, f.position);
    SharedProgressWindow progress(root_progress_caption, centre_on);
    double start = a;
    // Each search begins past the last, so the loop ends; the count bounds a scan of
    // roots that the doubles cannot tell apart.
    for (int search = 0; search < 2 * most_marked_roots; ++search) {
        if (search > 0 && (b - start) * direction <= 0.0) {
            return;
        }
        prepare_evaluation();
        ComplexValue root;
        if (!find_first_root(integrand, start, b, root)) {
            const ErrorReport report = error_report();
            if (report.code == error_root_cancelled) {
                out.cancelled = true;
            } else if (report.code != error_root_not_found) {
                take_engine_error(out.error);
            }
            return;
        }
        if (out.roots.empty() || std::fabs(root.re - out.roots.back()) > 2 * step) {
            if (static_cast<int>(out.roots.size()) == most_marked_roots) {
                out.cut_short = true;
                return;
            }
            out.roots.push_back(root.re);
        }
        start = direction > 0 ? std::max(start, root.re) + step : std::min(start, root.re) - step;
        progress.set_position(static_cast<int>((start - a) / (b - a) * 100));
        if (progress.cancel_requested()) {
            out.cancelled = true;
            return;
        }
    }
    out.cut_short = true;
}

}  // namespace numora
