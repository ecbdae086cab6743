// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

// The part of the plane a plot shows, in the function's own units.
struct PlotView {
    double x_min = -10.0;
    double x_max = 10.0;
    double y_min = -1.0;
    double y_max = 1.0;

    friend bool operator==(const PlotView&, const PlotView&) = default;
};

// Where the view lands on the screen: the plot area's pixels, y growing downwards.
struct PixelRect {
    double left = 0.0;
    double top = 0.0;
    double width = 1.0;
    double height = 1.0;
};

// The mapping between a view and its plot area, both ways.
class ViewTransform {
  public:
    ViewTransform(const PlotView& view, const PixelRect& area) : view_(view), area_(area) {}

    [[nodiscard]] double x_pixel(double x) const {
        return area_.left + (x - view_.x_min) / (view_.x_max - view_.x_min) * area_.width;
    }
    [[nodiscard]] double y_pixel(double y) const {
        return area_.top + (view_.y_max - y) / (view_.y_max - view_.y_min) * area_.height;
    }
    [[nodiscard]] double x_at(double pixel) const {
        return view_.x_min + (pixel - area_.left) / area_.width * (view_.x_max - view_.x_min);
    }
    [[nodiscard]] double y_at(double pixel) const {
        return view_.y_max - (pixel - area_.top) / area_.height * (view_.y_max - view_.y_min);
    }
    // Pixels per unit.
    [[nodiscard]] double x_scale() const { return area_.width / (view_.x_max - view_.x_min); }
    [[nodiscard]] double y_scale() const { return area_.height / (view_.y_max - view_.y_min); }

  private:
    PlotView view_;
    PixelRect area_;
};

// Zooming and panning. Each returns the new view, or the view unchanged where the result would
// be too narrow for the doubles to tell its pixels apart or too wide for their range.

// Every distance from the point (x, y) multiplied by factor (below 1 zooms in); the point stays
// where it is on the screen.
[[nodiscard]] PlotView zoomed(const PlotView& view, double factor, double x, double y);
// Moved by dx and dy units: a positive dx shows what lies to the right.
[[nodiscard]] PlotView panned(const PlotView& view, double dx, double dy);
// The view's width is a legal one around its middle.
[[nodiscard]] bool usable_span(double low, double high);

// A place on an axis as the window shows it: value rounded to the power of ten at or below a
// ten-thousandth of the view's width, so that 1 - 0.95 shows as 0.05, not 0.0499999999999999.
[[nodiscard]] double shown_place(double value, double width);

}  // namespace numora
