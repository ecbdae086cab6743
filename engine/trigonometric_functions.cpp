// cos, sin, tan, their inverses and atan2.
#include <cmath>

#include "engine/builtin_functions.h"
#include "engine/complex_arithmetic.h"
#include "engine/function_support.h"
#include "engine/real_branches.h"

namespace numora {

using namespace function_support;

namespace {

// The complex-branch atan; atan2 of a complex quotient ends here too.
[[nodiscard]] int complex_atan(double x, double y, double& re, double& im) {
    // A zero x of either sign counts as +0: which side of the branch cut atan(yi) lands on
    // must not hang on the sign of a zero.
    const double first = x == 0.0 ? 0.0 : x;
    const double second = x == 0.0 ? 0.0 : -x;
    const double real = 0.5 * std::atan2(first, 1.0 - y) - 0.5 * std::atan2(second, 1.0 + y);
    const double imaginary =
        0.25 * std::log(((1.0 + y) * (1.0 + y) + x * x) / ((1.0 - y) * (1.0 - y) + x * x));
    return complex_result(real, imaginary, re, im);
}

// W = ln(A + B + sqrt((A + B)^2 - 1)) and A - B, shared by the complex acos and asin.
struct InverseTerms {
    double difference;
    double w;
};

[[nodiscard]] InverseTerms inverse_terms(double x, double y) {
    const double a = 0.5 * std::sqrt((x + 1.0) * (x + 1.0) + y * y);
    const double b = 0.5 * std::sqrt((x - 1.0) * (x - 1.0) + y * y);
    const double sum = a + b;
    // |A - B| never exceeds 1, but rounding can carry it to 1.0000000000000002 (x = -3.48 on
    // the real axis), where acos and asin would answer NaN.
    const double difference = std::fmax(-1.0, std::fmin(1.0, a - b));
    return {difference, std::log(sum + std::sqrt(sum * sum - 1.0))};
}

}  // namespace

int function_cos(double x, double y, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result(token_cos, x, re, im);
    }
    return complex_result(std::cos(x) * std::cosh(y), -(std::sin(x) * std::sinh(y)), re, im);
}

int function_sin(double x, double y, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result(token_sin, x, re, im);
    }
    return complex_result(std::sin(x) * std::cosh(y), std::cos(x) * std::sinh(y), re, im);
}

int function_tan(double x, double y, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result(token_tan, x, re, im);
    }
    const double sinh_y = std::sinh(y);
    const double cos_x = std::cos(x);
    const double denominator = sinh_y * sinh_y + cos_x * cos_x;
    return complex_result((std::sin(x) * cos_x) / denominator,
                          (std::cosh(y) * sinh_y) / denominator, re, im);
}

int function_acos(double x, double y, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result(token_acos, x, re, im);
    }
    const InverseTerms terms = inverse_terms(x, y);
    return complex_result(std::acos(terms.difference), sign_with_tiebreak(-y, x) * terms.w, re, im);
}

int function_asin(double x, double y, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result(token_asin, x, re, im);
    }
    const InverseTerms terms = inverse_terms(x, y);
    return complex_result(std::asin(terms.difference), sign_with_tiebreak(y, -x) * terms.w, re, im);
}

int function_atan(double x, double y, double& re, double& im) {
    if (!complex_branch(y)) {
        return real_function_result(token_atan, x, re, im);
    }
    return complex_atan(x, y, re, im);
}

int function_atan2(double a, double b, double c, double d, double& re, double& im) {
    if (engine.complex_mode == 0 && b == 0.0 && d == 0.0) {
        return real_result(real_atan2(a, c), re, im);
    }
    if (c == 0.0 && d == 0.0) {
        return real_result(PI / 2.0, re, im);
    }
    double quotient_re = 0.0;
    double quotient_im = 0.0;
    if (complex_divide(a, b, c, d, quotient_re, quotient_im) == 0) {
        re = 0.0;
        im = 0.0;
        return 0;
    }
    return complex_atan(quotient_re, quotient_im, re, im);
}

}  // namespace numora
