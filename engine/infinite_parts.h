// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

// cosh, sinh and tanh of x + yi where x or y is infinite and neither is NaN, with the values
// C99 Annex G gives them; there the complex formulas meet inf * 0, inf / inf or the sine of an
// infinity. Each returns false, writing nothing, when neither part is infinite. cos, sin and tan
// take theirs through cos z = cosh iz, sin z = -i sinh iz and tan z = -i tanh iz.
[[nodiscard]] bool cosh_at_infinite_part(double x, double y, double& re, double& im);
[[nodiscard]] bool sinh_at_infinite_part(double x, double y, double& re, double& im);
[[nodiscard]] bool tanh_at_infinite_part(double x, double y, double& re, double& im);

// u * v, except that an exact zero times an infinity is a zero with the sign of the product:
// in the complex formulas the zero is exact (sin 0, sinh 0) and the infinity a cosh or sinh
// that overflowed, so the true product is 0 (sin(1000i) is 0 + inf i, not NaN + inf i).
[[nodiscard]] double times_overflowed(double u, double v);

}  // namespace numora
