// pmt, fv and pv: compound interest with a whole number of periods.
#include <cmath>

#include "engine/builtin_functions.h"
#include "engine/function_support.h"

namespace numora {

using namespace function_support;

namespace {

[[nodiscard]] bool any_imaginary(const double* im_args, int count) {
    for (int k = 0; k < count; ++k) {
        if (im_args[k] != 0.0) {
            return true;
        }
    }
    return false;
}

// X = (1 + r)^N with N the whole part of n. No guard against r = 0: the user sees inf or NaN.
[[nodiscard]] double growth_factor(double r, double n) {
    return std::pow(1.0 + r, truncate_to_integer(n));
}

}  // namespace

int function_pmt(const double* re_args, const double* im_args, double& re, double& im) {
    if (any_imaginary(im_args, 3)) {
        return fail(error_pmt_complex, re, im);
    }
    const double present_value = re_args[0];
    const double r = re_args[1];
    const double x = growth_factor(r, re_args[2]);
    return real_result(present_value * x * r / (x - 1.0), re, im);
}

int function_fv(const double* re_args, const double* im_args, double& re, double& im) {
    if (any_imaginary(im_args, 4)) {
        return fail(error_fv_complex, re, im);
    }
    const double payment = re_args[0];
    const double r = re_args[1];
    const double x = growth_factor(r, re_args[2]);
    const double present_value = re_args[3];
    return real_result((x - 1.0) * payment / r + present_value * x, re, im);
}

int function_pv(const double* re_args, const double* im_args, double& re, double& im) {
    if (any_imaginary(im_args, 3)) {
        return fail(error_pv_complex, re, im);
    }
    const double payment = re_args[0];
    const double r = re_args[1];
    const double x = growth_factor(r, re_args[2]);
    return real_result(payment * (x - 1.0) / (x * r), re, im);
}

}  // namespace numora
