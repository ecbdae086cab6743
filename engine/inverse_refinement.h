// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

enum class InverseFunction { acos, asin, atan };

// One Newton step, in twice the precision of a double, on the answer w = re + im i of the
// complex acos, asin or atan at z = x + yi: with the residual cos w - z, sin w - z or
// sin w - z cos w formed to about 2^-100, w moves by the residual over its derivative, and by
// the second-order term where the curvature calls for it. The formulas' answers are within an
// ulp or two of the truth; after the step each part is the correctly rounded one, unless a
// bound on its remaining error exceeds 2^-70 of it (parts below about 1e-290, answers with an
// imaginary part beyond 700): that part keeps its formula's value.
void refine_inverse(InverseFunction function, double x, double y, double& re, double& im);

}  // namespace numora
