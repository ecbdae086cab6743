// SPDX-License-Identifier: MIT
#pragma once

#include "engine/trig_mode.h"

namespace numora {

// The built-in functions of the expression language. A one-argument function takes z = x + yi,
// a function of several arguments takes each as its real and imaginary part in argument order.
// Each writes its result through re and im and returns true, or on a domain error sets the error
// code (the evaluator adds the position), leaves 0 + 0i in the result and returns false.
//
// Unless noted, a function takes its complex formula when engine.complex_mode is 1 or an
// imaginary part of an argument is not 0, its real formula otherwise (imaginary result 0).
// The real formulas of cos, sin and tan take their argument, and those of acos, asin, atan and
// atan2 give their result, in degrees in the trig mode degrees; the complex formulas and the
// hyperbolic functions always work in radians.

// 0 when p and q are both 0; 1 when p > 0, or p == 0 and q > 0; -1 otherwise.
[[nodiscard]] int sign_with_tiebreak(double p, double q);

// Truncation toward zero over the whole double range; NaN stays NaN, -0 becomes +0.
// The integer conversion of int, nint, the test in fact and N of the financial functions.
[[nodiscard]] double truncate_to_integer(double v);

// abs: |x| in the real branch, sqrt(x^2 + y^2) + 0i in the complex branch.
[[nodiscard]] bool complex_modulus(double x, double y, double& re, double& im);
// The same modulus as a plain value, for the matrix code.
[[nodiscard]] double complex_modulus(double x, double y);

[[nodiscard]] bool function_cos(double x, double y, TrigMode mode, double& re, double& im);
[[nodiscard]] bool function_sin(double x, double y, TrigMode mode, double& re, double& im);
[[nodiscard]] bool function_tan(double x, double y, TrigMode mode, double& re, double& im);
// Real branch fails with 2110 outside -1..1.
[[nodiscard]] bool function_acos(double x, double y, TrigMode mode, double& re, double& im);
// Real branch fails with 2111 outside -1..1.
[[nodiscard]] bool function_asin(double x, double y, TrigMode mode, double& re, double& im);
[[nodiscard]] bool function_atan(double x, double y, TrigMode mode, double& re, double& im);
// atan2(X, Y) with X = a + bi, Y = c + di: the angle of the point (c, a) in the real branch;
// PI/2 when Y is 0, else the complex atan of X / Y.
[[nodiscard]] bool function_atan2(double a, double b, double c, double d, TrigMode mode, double& re,
                                  double& im);
// Natural logarithm (log and ln). Real branch fails with 2112 for x <= 0, complex branch with
// 2113 for 0 + 0i.
[[nodiscard]] bool function_log(double x, double y, double& re, double& im);
// Real branch fails with 2114 for x <= 0, complex branch with 2115 for 0 + 0i.
[[nodiscard]] bool function_log10(double x, double y, double& re, double& im);
[[nodiscard]] bool function_exp(double x, double y, double& re, double& im);
// Real branch fails with 2116 for x < 0.
[[nodiscard]] bool function_sqrt(double x, double y, double& re, double& im);
// x! by repeated products; 2117 not whole, 2118 negative, 2119 complex; overflow gives inf.
// Takes no complex branch.
[[nodiscard]] bool function_fact(double x, double y, double& re, double& im);
[[nodiscard]] bool function_cosh(double x, double y, double& re, double& im);
[[nodiscard]] bool function_sinh(double x, double y, double& re, double& im);
[[nodiscard]] bool function_tanh(double x, double y, double& re, double& im);

// The financial functions, with X = (1 + r)^N and N the whole part of n. Real arguments only:
// any imaginary part not 0 fails with 2120 (pmt), 2121 (fv), 2122 (pv).
// pmt(pv, r, n) = pv X r / (X - 1)
[[nodiscard]] bool function_pmt(const double* re_args, const double* im_args, double& re,
                                double& im);
// fv(pmt, r, n, pv) = (X - 1) pmt / r + pv X
[[nodiscard]] bool function_fv(const double* re_args, const double* im_args, double& re,
                               double& im);
// pv(pmt, r, n) = pmt (X - 1) / (X r)
[[nodiscard]] bool function_pv(const double* re_args, const double* im_args, double& re,
                               double& im);

// Part by part, always, whatever complex_mode says.
[[nodiscard]] bool function_real(double x, double y, double& re, double& im);
[[nodiscard]] bool function_imag(double x, double y, double& re, double& im);
[[nodiscard]] bool function_conjg(double x, double y, double& re, double& im);
// Rounds halves away from zero.
[[nodiscard]] bool function_nint(double x, double y, double& re, double& im);
[[nodiscard]] bool function_floor(double x, double y, double& re, double& im);
[[nodiscard]] bool function_ceil(double x, double y, double& re, double& im);
// Truncates toward zero.
[[nodiscard]] bool function_int(double x, double y, double& re, double& im);

}  // namespace numora
