// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

// The complex quotient (a + bi) / (c + di) for finite c and d, not both 0; complex_divide takes
// it where the written formula's squares or cross products leave the double range (5/1e155 gave 0,
// 1/1e-200 a division by zero, 5e-324/1 lost its dividend). Each part is the correctly rounded
// quotient, subnormal ones included, its numerator cleaned of round-off as clean_roundoff
// cleans the formula's; a non-finite dividend gives the infinities or NaNs of the formula.
void scaled_quotient(double a, double b, double c, double d, double& re, double& im);

}  // namespace numora
