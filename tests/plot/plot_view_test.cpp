// SPDX-License-Identifier: MIT
#include "plot/plot_view.h"

#include <gtest/gtest.h>

namespace numora {
namespace {

TEST(PlotView, TheTransformGoesBothWays) {
    const ViewTransform transform({-10, 10, -1, 1}, {50, 20, 400, 200});
    EXPECT_EQ(transform.x_pixel(-10), 50);
    EXPECT_EQ(transform.x_pixel(10), 450);
    EXPECT_EQ(transform.y_pixel(1), 20);
    EXPECT_EQ(transform.y_pixel(-1), 220);
    EXPECT_EQ(transform.x_at(250), 0);
    EXPECT_EQ(transform.y_at(120), 0);
    EXPECT_EQ(transform.x_scale(), 20);
    EXPECT_EQ(transform.y_scale(), 100);
}

TEST(PlotView, ZoomKeepsItsPointAndPanMoves) {
    const PlotView view{-10, 10, -1, 1};
    const PlotView in = zoomed(view, 0.5, 2, 0.5);
    EXPECT_EQ(in, (PlotView{-4, 6, -0.25, 0.75}));
    EXPECT_EQ(zoomed(in, 2, 2, 0.5), view);
    EXPECT_EQ(panned(view, 5, -1), (PlotView{-5, 15, -2, 0}));
    // Beyond what the doubles tell apart, or beyond their range, the view stays.
    const PlotView narrow{1e6, 1e6 + 1e-3, 0, 1};
    EXPECT_EQ(zoomed(narrow, 1e-7, 1e6, 0), narrow);
    EXPECT_EQ(zoomed(view, 1e300, 0, 0), view);
    EXPECT_EQ(panned(view, 1e308, 0), view);
}

// The window shows a place on the axis to the view's own resolution, without the noise of the
// arithmetic that made it.
TEST(PlotView, PlacesShowToTheViewsResolution) {
    struct Case {
        double value, width, shown;
    };
    for (const Case& c :
         {Case{1.0 - 0.95, 20.9, 0.05}, Case{20.95, 20.9, 20.95}, Case{-1.0, 22.0, -1.0},
          Case{3.14159265358979, 20.0, 3.142}, Case{123456.789, 1e6, 123500.0},
          Case{0.1 + 0.2, 1.0, 0.3}, Case{2.5e-9, 1e-8, 2.5e-9}}) {
        EXPECT_EQ(shown_place(c.value, c.width), c.shown) << c.value << " over " << c.width;
    }
}

}  // namespace
}  // namespace numora
