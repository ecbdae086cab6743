// SPDX-License-Identifier: MIT
#include "plot/plot_view.h"

#include <algorithm>
#include <cmath>

namespace numora {
namespace {

// Some hundred thousand steps of the last bit across the view, so that a plot area of a few
// thousand pixels still has distinct points; and far from overflow when it is halved or
// doubled.
constexpr double narrowest = 1e-10;
constexpr double widest = 1e300;

}  // namespace

bool usable_span(double low, double high) {
    const double span = high - low;
    const double size = std::max({std::fabs(low), std::fabs(high), 1e-300});
    return std::isfinite(span) && span > 0.0 && span >= size * narrowest && span <= widest;
}

PlotView zoomed(const PlotView& view, double factor, double x, double y) {
    const PlotView zoomed_view{x + (view.x_min - x) * factor, x + (view.x_max - x) * factor,
                               y + (view.y_min - y) * factor, y + (view.y_max - y) * factor};
    if (!usable_span(zoomed_view.x_min, zoomed_view.x_max) ||
        !usable_span(zoomed_view.y_min, zoomed_view.y_max)) {
        return view;
    }
    return zoomed_view;
}

PlotView panned(const PlotView& view, double dx, double dy) {
    const PlotView moved{view.x_min + dx, view.x_max + dx, view.y_min + dy, view.y_max + dy};
    if (!usable_span(moved.x_min, moved.x_max) || !usable_span(moved.y_min, moved.y_max)) {
        return view;
    }
    return moved;
}

double shown_place(double value, double width) {
    if (!std::isfinite(value) || !(width > 0.0) || !std::isfinite(width)) {
        return value;
    }
    const int exponent = static_cast<int>(std::floor(std::log10(width * 1e-4)));
    // Powers of ten up to 10^22 are exact doubles, so one rounding happens, in the division or
    // the product.
    if (exponent < -22 || exponent > 22) {
        return value;
    }
    const double power = std::pow(10.0, std::abs(exponent));
    const double steps = exponent < 0 ? value * power : value / power;
    if (std::fabs(steps) >= 0x1p52) {
        return value;
    }
    const double whole = std::nearbyint(steps);
    return exponent < 0 ? whole / power : whole * power;
}

}  // namespace numora
