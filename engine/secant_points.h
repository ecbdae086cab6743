// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

// The two latest points of a secant search and the function's values there, for real (double)
// and complex (ComplexValue) searches alike; each new point pushes out the older one.
template <typename Point>
struct SecantPoints {
    Point a;  // the newer point
    Point fa;
    Point b;  // the older point
    Point fb;

    void advance(const Point& x, const Point& value) {
        b = a;
        fb = fa;
        a = x;
        fa = value;
    }
};

}  // namespace numora
