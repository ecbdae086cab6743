// SPDX-License-Identifier: MIT
#include "engine/double_double_functions.h"

#include <cmath>

namespace numora {
namespace {

constexpr TwoDoubles half_pi = {1.5707963267948966, 6.123233995736766e-17};
constexpr TwoDoubles ln2 = {0.6931471805599453, 2.3190468138462996e-17};

TwoDoubles negated(TwoDoubles u) {
    return {-u.hi, -u.lo};
}

NearWhole negated(const NearWhole& v) {
    return {-v.whole, negated(v.rest)};
}

// The Taylor series of sin r and cos r - 1 (sign -1), or of sinh r and cosh r - 1 (sign +1),
// for |r| below 1: each term is the one two places before it times sign r^2 / ((n - 1) n), with
// twice the precision of a double until the terms fall below 2^-54 of their sums, and the
// series stop once the terms no longer reach 2^-110 of them.
struct SeriesSums {
    TwoDoubles odd;
    TwoDoubles even_less_one;
};

SeriesSums taylor_sums(TwoDoubles r, double sign) {
    const TwoDoubles square = product_of(r, r);
    TwoDoubles odd_term = r;
    TwoDoubles even_term = {1.0, 0.0};
    SeriesSums sums{r, {0.0, 0.0}};
    int n = 2;
    for (; n < 40; n += 2) {
        even_term = exact_quotient(product_of(even_term, square), {sign * (n - 1) * n, 0.0});
        odd_term = exact_quotient(product_of(odd_term, square), {sign * n * (n + 1), 0.0});
        sums.even_less_one = sum_of(sums.even_less_one, even_term);
        sums.odd = sum_of(sums.odd, odd_term);
        if (std::fabs(even_term.hi) <= 0x1p-54 * std::fabs(sums.even_less_one.hi) &&
            std::fabs(odd_term.hi) <= 0x1p-54 * std::fabs(sums.odd.hi)) {
            break;
        }
    }
    // Terms below 2^-54 of their sums need only the precision of a double.
    double even = even_term.hi;
    double odd = odd_term.hi;
    double even_tail = 0.0;
    double odd_tail = 0.0;
    for (n += 2; n < 40; n += 2) {
        even *= sign * square.hi / ((n - 1) * n);
        odd *= sign * square.hi / (n * (n + 1));
        even_tail += even;
        odd_tail += odd;
        if (std::fabs(even) <= 0x1p-110 * std::fabs(sums.even_less_one.hi) &&
            std::fabs(odd) <= 0x1p-110 * std::fabs(sums.odd.hi)) {
            break;
        }
    }
    sums.even_less_one = sum_of(sums.even_less_one, {even_tail, 0.0});
    sums.odd = sum_of(sums.odd, {odd_tail, 0.0});
    return sums;
}

// e^x for 0.5 <= x <= 709: x = j ln 2 + r with |r| below 0.35, e^r from its series.
TwoDoubles exponential(double x) {
    const double j = std::nearbyint(x / ln2.hi);
    const double p = j * ln2.hi;
    // x - p is exact, the two lying within a factor 2 of each other.
    const TwoDoubles r = sum_of({x - p, 0.0}, {-(std::fma(j, ln2.hi, -p) + j * ln2.lo), 0.0});
    const SeriesSums series = taylor_sums(r, 1.0);
    const TwoDoubles e = sum_of(sum_of(series.odd, series.even_less_one), {1.0, 0.0});
    const int k = static_cast<int>(j);
    return {std::ldexp(e.hi, k), std::ldexp(e.lo, k)};
}

}  // namespace

Circular sine_and_cosine(double a) {
    const double k = std::nearbyint(a / half_pi.hi);
    // a - k pi/2: the product with the leading part is exact for |k| <= 2, and so is the
    // difference, which lies within a factor 2 of a.
    const TwoDoubles r = sum_of({a - k * half_pi.hi, 0.0}, {-k * half_pi.lo, 0.0});
    const SeriesSums s = taylor_sums(r, -1.0);
    const NearWhole sine{0.0, s.odd};
    const NearWhole cosine{1.0, s.even_less_one};
    switch (static_cast<int>(k) & 3) {
        case 1:
            return {cosine, negated(sine)};
        case 2:
            return {negated(sine), negated(cosine)};
        case 3:
            return {negated(cosine), sine};
        default:
            return {sine, cosine};
    }
}

Hyperbolic hyperbolic_sine_and_cosine(double b) {
    if (std::fabs(b) < 0.5) {
        const SeriesSums s = taylor_sums({b, 0.0}, 1.0);
        return {s.odd, s.even_less_one};
    }
    const TwoDoubles e = exponential(std::fabs(b));
    const TwoDoubles inverse = exact_quotient({1.0, 0.0}, e);
    const TwoDoubles sum = sum_of(e, inverse);
    TwoDoubles difference = sum_of(e, negated(inverse));
    if (b < 0.0) {
        difference = negated(difference);
    }
    return {{0.5 * difference.hi, 0.5 * difference.lo},
            sum_of({0.5 * sum.hi, 0.5 * sum.lo}, {-1.0, 0.0})};
}

}  // namespace numora
