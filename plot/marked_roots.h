// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "platform/platform.h"
#include "plot/plotted_function.h"

namespace numora {

inline constexpr int most_marked_roots = 1000;

struct MarkedRoots {
    std::vector<double> roots;  // in the order root's scan meets them, from a towards b
    bool cancelled = false;
    bool cut_short = false;  // there may be more than most_marked_roots
    // The error that ended a search other than "no more roots" (2455) and Cancel.
    PlotError error;
};

// Every root that root's scan finds from a towards b: the first, then the first one past it,
// and so on until a search finds none. Each search is root's own, so each root marked is
// the answer root gives from where its search began. One progress window (root's caption,
// centred on `centre_on`) shows how far the scan has come; its Cancel ends it with the roots
// found so far. The engine's state is left as it was.
void find_marked_roots(PlottedFunction& f, double a, double b, WindowId centre_on,
                       MarkedRoots& out);

}  // namespace numora
