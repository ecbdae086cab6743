// pmt, fv and pv: compound interest with a whole number of periods.
#include <algorithm>
#include <cmath>
#include <cstdint>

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

// A value m * 2^e with the exponent kept apart, so that a product or quotient of them never
// overflows or underflows: m is 0 or lies in [0.5, 1). Each operation rounds its m as the
// double operation rounds its result.
struct WideValue {
    double m;
    std::int64_t e;
};

// Beyond this the exponent stands for an infinite X; sums of a few of them stay exact.
constexpr std::int64_t saturated_exponent = std::int64_t{1} << 40;

[[nodiscard]] WideValue normalised(double m, std::int64_t e) {
    int k = 0;
    const double mantissa = std::frexp(m, &k);
    return {mantissa, e + k};
}

[[nodiscard]] WideValue wide(double v) {
    return normalised(v, 0);
}

[[nodiscard]] WideValue times(WideValue u, WideValue v) {
    return normalised(u.m * v.m, u.e + v.e);
}

[[nodiscard]] WideValue over(WideValue u, WideValue v) {
    return normalised(u.m / v.m, u.e - v.e);
}

[[nodiscard]] WideValue plus(WideValue u, WideValue v) {
    if (u.m == 0.0 || v.m == 0.0) {
        return u.m == 0.0 ? v : u;
    }
    const std::int64_t e = std::max(u.e, v.e);
    const auto aligned = [e](WideValue w) {
        return std::ldexp(w.m, static_cast<int>(std::max<std::int64_t>(w.e - e, -2000)));
    };
    return normalised(aligned(u) + aligned(v), e);
}

[[nodiscard]] double to_double(WideValue v) {
    if (v.m == 0.0 || !std::isfinite(v.m)) {
        return v.m;
    }
    return std::ldexp(v.m, static_cast<int>(std::clamp<std::int64_t>(v.e, -3000, 3000)));
}

// X - 1, rounded as a double would round it.
[[nodiscard]] WideValue less_one(WideValue x) {
    if (x.e > 1000) {
        return x;
    }
    return x.e < -1000 ? wide(-1.0) : wide(to_double(x) - 1.0);
}

// (1 + r)^N where pow has left the double range: the product of at most 64 powers that stay
// in it. Beyond 2^+-32768 every formula has reached its limit, and X stands for that.
[[nodiscard]] WideValue wide_growth_factor(double r, double n) {
    const double base = 1.0 + r;
    const double whole = truncate_to_integer(n);
    const double size = whole * std::log2(std::fabs(base));  // log2 |X|
    const double sign = base < 0.0 && std::fmod(whole, 2.0) != 0.0 ? -1.0 : 1.0;
    constexpr double bits_per_part = 512.0;
    constexpr double part_limit = 64.0;
    const double parts = std::ceil(std::fabs(size) / bits_per_part);
    if (!(parts <= part_limit)) {
        return {0.5 * sign, size > 0.0 ? saturated_exponent : -saturated_exponent};
    }
    const double part = std::trunc(whole / parts);
    const WideValue piece = wide(std::pow(base, part));
    WideValue x = wide(std::pow(base, whole - parts * part));
    for (int k = 0; k < static_cast<int>(parts); ++k) {
        x = times(x, piece);
    }
    return x;
}

// The formula overflowed or lost itself to inf / inf or inf - inf, while X is not 1
// (where it is left unguarded) and the arguments are numbers: then it is evaluated again with
// exponents that cannot leave their range, so that only an answer that overflows is INF.
[[nodiscard]] bool needs_wide_range(double direct, double x, const double* re_args, int count) {
    if (std::isfinite(direct) || x == 1.0) {
        return false;
    }
    for (int k = 0; k < count; ++k) {
        if (!std::isfinite(re_args[k])) {
            return false;
        }
    }
    return true;
}

[[nodiscard]] WideValue wide_factor_of(double x, double r, double n) {
    return std::isnormal(x) ? wide(x) : wide_growth_factor(r, n);
}

}  // namespace

int function_pmt(const double* re_args, const double* im_args, double& re, double& im) {
    if (any_imaginary(im_args, 3)) {
        return fail(error_pmt_complex, re, im);
    }
    const double present_value = re_args[0];
    const double r = re_args[1];
    const double x = growth_factor(r, re_args[2]);
    const double direct = present_value * x * r / (x - 1.0);
    if (!needs_wide_range(direct, x, re_args, 3)) {
        return real_result(direct, re, im);
    }
    const WideValue wx = wide_factor_of(x, r, re_args[2]);
    return real_result(
        to_double(over(times(times(wide(present_value), wx), wide(r)), less_one(wx))), re, im);
}

int function_fv(const double* re_args, const double* im_args, double& re, double& im) {
    if (any_imaginary(im_args, 4)) {
        return fail(error_fv_complex, re, im);
    }
    const double payment = re_args[0];
    const double r = re_args[1];
    const double x = growth_factor(r, re_args[2]);
    const double present_value = re_args[3];
    const double direct = (x - 1.0) * payment / r + present_value * x;
    if (!needs_wide_range(direct, x, re_args, 4)) {
        return real_result(direct, re, im);
    }
    const WideValue wx = wide_factor_of(x, r, re_args[2]);
    return real_result(to_double(plus(over(times(less_one(wx), wide(payment)), wide(r)),
                                      times(wide(present_value), wx))),
                       re, im);
}

int function_pv(const double* re_args, const double* im_args, double& re, double& im) {
    if (any_imaginary(im_args, 3)) {
        return fail(error_pv_complex, re, im);
    }
    const double payment = re_args[0];
    const double r = re_args[1];
    const double x = growth_factor(r, re_args[2]);
    const double direct = payment * (x - 1.0) / (x * r);
    if (!needs_wide_range(direct, x, re_args, 3)) {
        return real_result(direct, re, im);
    }
    const WideValue wx = wide_factor_of(x, r, re_args[2]);
    return real_result(to_double(over(times(wide(payment), less_one(wx)), times(wx, wide(r)))), re,
                       im);
}

}  // namespace numora
