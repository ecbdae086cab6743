// SPDX-License-Identifier: MIT
// pmt, fv and pv: compound interest with a whole number of periods.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/builtin_functions.h"
#include "engine/function_support.h"
#include "engine/two_doubles.h"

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

// A value (m.hi + m.lo) * 2^e with twice the precision of a double and the exponent kept
// apart, so that products and quotients of them never overflow or underflow: m.hi is 0 or
// lies in [0.5, 1), and m.lo is at most half an ulp of it.
struct WideValue {
    TwoDoubles m;
    std::int64_t e;
};

// Beyond this the exponent stands for an infinite X; sums of a few of them stay exact.
constexpr std::int64_t saturated_exponent = std::int64_t{1} << 40;

[[nodiscard]] WideValue normalised(TwoDoubles m, std::int64_t e) {
    const double hi = m.hi + m.lo;
    if (hi == 0.0 || !std::isfinite(hi)) {
        return {{hi, 0.0}, e};
    }
    const double lo = m.lo - (hi - m.hi);
    int k = 0;
    const double mantissa = std::frexp(hi, &k);
    return {{mantissa, std::ldexp(lo, -k)}, e + k};
}

[[nodiscard]] WideValue wide(double v) {
    return normalised({v, 0.0}, 0);
}

[[nodiscard]] WideValue times(const WideValue& u, const WideValue& v) {
    const double p = u.m.hi * v.m.hi;
    const double error = std::fma(u.m.hi, v.m.hi, -p) + (u.m.hi * v.m.lo + u.m.lo * v.m.hi);
    return normalised({p, error}, u.e + v.e);
}

[[nodiscard]] WideValue over(const WideValue& u, const WideValue& v) {
    return normalised(exact_quotient(u.m, v.m), u.e - v.e);
}

[[nodiscard]] WideValue plus(const WideValue& u, const WideValue& v) {
    if (u.m.hi == 0.0 || v.m.hi == 0.0) {
        return u.m.hi == 0.0 ? v : u;
    }
    const std::int64_t e = std::max(u.e, v.e);
    const auto aligned = [e](const WideValue& w) {
        const int shift = static_cast<int>(std::max<std::int64_t>(w.e - e, -2000));
        return TwoDoubles{std::ldexp(w.m.hi, shift), std::ldexp(w.m.lo, shift)};
    };
    const TwoDoubles a = aligned(u);
    const TwoDoubles b = aligned(v);
    const TwoDoubles sum = exact_sum(a.hi, b.hi);
    return normalised({sum.hi, sum.lo + (a.lo + b.lo)}, e);
}

[[nodiscard]] double to_double(const WideValue& v) {
    if (v.m.hi == 0.0 || !std::isfinite(v.m.hi)) {
        return v.m.hi;
    }
    return std::ldexp(v.m.hi, static_cast<int>(std::clamp<std::int64_t>(v.e, -3000, 3000)));
}

[[nodiscard]] WideValue less_one(const WideValue& x) {
    return plus(x, wide(-1.0));
}

// (1 + r)^N with 1 + r exact, by repeated squaring with twice the precision of a double, for
// where the formula has left the double range (pow of a base beyond 2^512 has no power in range
// to build from). Beyond 2^+-32768 every formula has reached its limit, and X stands for that.
[[nodiscard]] WideValue wide_growth_factor(double r, double n) {
    const TwoDoubles base = exact_sum(1.0, r);
    const double whole = truncate_to_integer(n);
    const double size = whole * std::log2(std::fabs(base.hi));  // log2 |X|
    if (!(std::fabs(size) <= 32768.0)) {
        const double sign = base.hi < 0.0 && std::fmod(whole, 2.0) != 0.0 ? -1.0 : 1.0;
        return {{0.5 * sign, 0.0}, size > 0.0 ? saturated_exponent : -saturated_exponent};
    }
    WideValue square = normalised(base, 0);
    WideValue power = wide(1.0);
    for (auto count = static_cast<std::uint64_t>(std::fabs(whole)); count != 0; count >>= 1) {
        if ((count & 1) != 0) {
            power = times(power, square);
        }
        square = times(square, square);
    }
    return whole < 0.0 ? over(wide(1.0), power) : power;
}

// The formula overflowed or lost itself to inf / inf or inf - inf, while X is not 1
// (where it is left unguarded) and the arguments are numbers: then it is evaluated again with
// exponents that cannot leave their range and twice the precision, rounded once at the end, so
// that only an answer that overflows is INF.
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

}  // namespace

bool function_pmt(const double* re_args, const double* im_args, double& re, double& im) {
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
    const WideValue wx = wide_growth_factor(r, re_args[2]);
    return real_result(
        to_double(over(times(times(wide(present_value), wx), wide(r)), less_one(wx))), re, im);
}

bool function_fv(const double* re_args, const double* im_args, double& re, double& im) {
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
    const WideValue wx = wide_growth_factor(r, re_args[2]);
    return real_result(to_double(plus(over(times(less_one(wx), wide(payment)), wide(r)),
                                      times(wide(present_value), wx))),
                       re, im);
}

bool function_pv(const double* re_args, const double* im_args, double& re, double& im) {
    if (any_imaginary(im_args, 3)) {
        return fail(error_pv_complex, re, im);
    }
    const double payment = re_args[0];
    const double r = re_args[1];
    const double x = growth_factor(r, re_args[2]);
    const double direct = payment * (x - 1.0) / (x * r);
    // X r may overflow while X does not; the quotient is then a false 0.
    if (!needs_wide_range(std::isfinite(x * r) ? direct : HUGE_VAL, x, re_args, 3)) {
        return real_result(direct, re, im);
    }
    const WideValue wx = wide_growth_factor(r, re_args[2]);
    return real_result(to_double(over(times(wide(payment), less_one(wx)), times(wx, wide(r)))), re,
                       im);
}

}  // namespace numora
