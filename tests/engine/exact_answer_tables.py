#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Writes the tables of true values that exact_answers_test and steep_integrals_test read.

    python3 tests/engine/exact_answer_tables.py > tests/engine/exact_answer_tables.inc
    python3 tests/engine/exact_answer_tables.py integrals > tests/iteration/steep_integral_table.inc
    python3 tests/engine/exact_answer_tables.py powers > tests/iteration/whole_power_table.inc

Each value is the true value of the line's mathematics for the doubles it types, as the nearest
double and the nearest double to what that leaves (hi, lo): exact rational arithmetic for
quotients and compound interest, 2600-bit arithmetic (mpmath, Debian's python3-mpmath) for the
inverse functions, enough for parts that lie 2^2000 apart, mpmath's tanh-sinh quadrature at
50 digits for the integrals, and exact rational arithmetic for whole powers. The cases are drawn with fixed seeds, among those where the written formula
in doubles misses the correctly rounded value, so that each row shows what it guards. The test
itself needs neither Python nor mpmath.
"""
import math
import random
import sys
from fractions import Fraction

import mpmath

mpmath.mp.prec = 2600


def literal(x):
    return "0" if x == 0.0 else repr(x)


def complex_literal(re, im):
    """(a+bi) as the lexer reads it."""
    if im == 0.0:
        return "(" + literal(re) + ")"
    if re == 0.0:
        return "(" + literal(im) + "i)"
    return "(" + literal(re) + ("-" if im < 0.0 else "+") + literal(abs(im)) + "i)"


def hi_lo(t):
    """The nearest double to the rational t, and the nearest double to the rest."""
    try:
        hi = float(t)
    except OverflowError:
        return (math.inf if t > 0 else -math.inf), 0.0
    if math.isinf(hi):
        return hi, 0.0
    return hi, float(t - Fraction(hi))


def hexfloat(x):
    if math.isinf(x):
        return "inf" if x > 0 else "-inf"
    return x.hex()


def log_uniform(random_source, low, high):
    return 10.0 ** random_source.uniform(low, high) * random_source.choice((1.0, -1.0))


# Quotients -------------------------------------------------------------------------------------

EPSILON = 2.0**-52


def clean_roundoff(p, q, r):
    scale = max(abs(p), abs(q))
    return 0.0 if scale == 0.0 or abs(r) < 2.5 * EPSILON * scale else r


def written_quotient(a, b, c, d):
    """(a + bi) / (c + di) by the written formula, in doubles."""
    denominator = c * c + d * d
    if denominator == 0.0:
        return None  # a division by zero
    re = clean_roundoff(a * c, b * d, a * c + b * d) / denominator
    im = clean_roundoff(b * c, a * d, b * c - a * d) / denominator
    return re, im


def true_quotient(a, b, c, d):
    a, b, c, d = map(Fraction, (a, b, c, d))
    denominator = c * c + d * d
    return (a * c + b * d) / denominator, (b * c - a * d) / denominator


def leaves_the_range(a, b, c, d):
    """Whether a square, their sum or a cross product of the formula is not a normal double."""
    values = (c * c, d * d, c * c + d * d, a * c, b * d, b * c, a * d)
    return any(v != 0.0 and not 2.0**-1022 <= abs(v) < math.inf for v in values) or (
        c * c + d * d == 0.0)


def quotient_rows(draw, count, seed, only_beyond_the_range=False):
    random_source = random.Random(seed)
    rows = []
    while len(rows) < count:
        a, b, c, d = draw(random_source)
        if only_beyond_the_range and not leaves_the_range(a, b, c, d):
            continue
        true_re, true_im = true_quotient(a, b, c, d)
        written = written_quotient(a, b, c, d)
        if written == (hi_lo(true_re)[0], hi_lo(true_im)[0]):
            continue
        rows.append((complex_literal(a, b) + "/" + complex_literal(c, d), true_re, true_im))
    return rows


def real_over_real(r):
    return r.uniform(-1e4, 1e4), 0.0, log_uniform(r, -3, 3), 0.0


def subnormal_product_term(r):
    return log_uniform(r, -308, -305), 0.0, log_uniform(r, -2, 0), 0.0


def subnormal_dividend_part(r):
    tiny = log_uniform(r, -323.3, -308)
    large = log_uniform(r, -3, 3)
    a, b = (tiny, large) if r.random() < 0.5 else (large, tiny)
    divisor = log_uniform(r, -3, 3)
    return (a, b, divisor, 0.0) if r.random() < 0.5 else (a, b, 0.0, divisor)


def beyond_the_squares(r):
    return tuple(log_uniform(r, -320, 305) for _ in range(4))


# Compound interest -----------------------------------------------------------------------------


def true_financial(name, args):
    rate = Fraction(args[1])
    growth = (1 + rate) ** int(args[2])
    if name == "pmt":
        return Fraction(args[0]) * growth * rate / (growth - 1)
    if name == "pv":
        return Fraction(args[0]) * (growth - 1) / (growth * rate)
    return (growth - 1) * Fraction(args[0]) / rate + Fraction(args[3]) * growth


def financial_rows(count, seed):
    """Rates of 1e100 to 1e300 with 2 to 12 periods and of 1e3 to 1e100 with up to 1000, whose
    growth factor leaves the doubles; the written formula gives NaN or INF for each."""
    random_source = random.Random(seed)
    rows = []
    while len(rows) < count:
        r = random_source
        name = ("pmt", "pv", "fv")[len(rows) % 3]
        if r.random() < 0.6:
            rate, periods = log_uniform(r, 100, 300), r.randint(2, 12)
        else:
            rate, periods = log_uniform(r, 3, 100), r.randint(2, 1000)
        args = [log_uniform(r, -3, 6), rate, periods]
        if name == "fv":
            if r.random() < 0.7:
                # Without a present value the future value is about pmt r^(N-1): finite for
                # two periods.
                args[1:] = [log_uniform(r, 155, 300), 2, 0.0]
            else:
                args.append(log_uniform(r, -3, 6))
        if math.log10(abs(1.0 + rate)) * periods < 308.3:
            continue
        line = name + "(" + ",".join(literal(v) if isinstance(v, float) else str(v) for v in args) + ")"
        rows.append((line, true_financial(name, args), Fraction(0)))
    return rows


# Complex inverse functions ---------------------------------------------------------------------


def sign_with_tiebreak(p, q):
    if p == 0.0 and q == 0.0:
        return 0
    return 1 if p > 0.0 or (p == 0.0 and q > 0.0) else -1


def guarded(function, *args):
    try:
        return function(*args)
    except (ValueError, OverflowError, ZeroDivisionError):
        return math.nan


def written_inverse(name, x, y):
    """acos, asin or atan of x + yi by the written formulas, in doubles."""
    if name == "atan":
        first, second = (0.0, 0.0) if x == 0.0 else (x, -x)
        re = 0.5 * math.atan2(first, 1.0 - y) - 0.5 * math.atan2(second, 1.0 + y)
        ratio = guarded(lambda: ((1.0 + y) * (1.0 + y) + x * x) / ((1.0 - y) * (1.0 - y) + x * x))
        return re, 0.25 * guarded(math.log, ratio)
    a = 0.5 * math.sqrt((x + 1.0) * (x + 1.0) + y * y)
    b = 0.5 * math.sqrt((x - 1.0) * (x - 1.0) + y * y)
    w = guarded(math.log, a + b + guarded(math.sqrt, (a + b) * (a + b) - 1.0))
    if name == "acos":
        return guarded(math.acos, a - b), sign_with_tiebreak(-y, x) * w
    return guarded(math.asin, a - b), sign_with_tiebreak(y, -x) * w


def exact_fraction(value):
    """The mpf value as an exact rational."""
    if value == 0:
        return Fraction(0)
    mantissa, exponent = value.man_exp
    mantissa = -abs(mantissa) if value < 0 else abs(mantissa)
    return mantissa * Fraction(2) ** exponent


def true_inverse(name, x, y):
    value = {"acos": mpmath.acos, "asin": mpmath.asin, "atan": mpmath.atan}[name](
        mpmath.mpc(x, y))
    return exact_fraction(value.real), exact_fraction(value.imag)


def inverse_points(r):
    """Points across the plane, near the branch points +-1 and near the axes."""
    kind = r.randrange(4)
    if kind == 0:
        return log_uniform(r, -5, 5), log_uniform(r, -5, 5)
    if kind == 1:
        return r.choice((1.0, -1.0)) * (1.0 + log_uniform(r, -15, -1)), log_uniform(r, -15, -1)
    if kind == 2:
        return (0.0, log_uniform(r, -5, 5)) if r.random() < 0.5 else (
            log_uniform(r, -5, 5), log_uniform(r, -300, -20))
    return log_uniform(r, 5, 250), log_uniform(r, -250, 250)


def inverse_rows(count, seed):
    random_source = random.Random(seed)
    rows = []
    while len(rows) < count:
        name = ("acos", "asin", "atan")[len(rows) % 3]
        x, y = inverse_points(random_source)
        true_re, true_im = true_inverse(name, x, y)
        if written_inverse(name, x, y) == (hi_lo(true_re)[0], hi_lo(true_im)[0]):
            continue
        rows.append((name + complex_literal(x, y), true_re, true_im))
    return rows


# Integrals -------------------------------------------------------------------------------------


def steep_integrals():
    """Integrals near 0 whose integrand is steep at an end or inside: the agreement test, taken
    relative to a running total near 0, asks there for panels narrower than the doubles. Each
    row: the integrand as typed, the limits, and the true value for the doubles typed (0 for
    the integrands odd about the middle of their interval)."""
    mpmath.mp.dps = 50
    half_pi = float(mpmath.pi / 2)
    quarter_pi = float(mpmath.pi / 4)
    rows = []
    for k in (1.0, 3.0, 0.001):
        times = "" if k == 1.0 else "*%r" % k
        rows.append(("asin(@x)" + times, -1.0, 1.0, 0))
        rows.append(("asin(@x)^3" + times, -1.0, 1.0, 0))
        rows.append(("(acos(@x)-%r)%s" % (half_pi, times), -1.0, 1.0,
                     mpmath.mpf(k) * (mpmath.pi - 2 * mpmath.mpf(half_pi))))
        rows.append(("(sqrt(1-@x^2)-%r)%s" % (quarter_pi, times), -1.0, 1.0,
                     mpmath.mpf(k) * (mpmath.pi / 2 - 2 * mpmath.mpf(quarter_pi))))
    for c in (7.0, 0.001):
        rows.append(("asin(@x/%r)" % c, -c, c, 0))
    for c in (0.25, 100.0):
        rows.append(("asin(@x-%r)*abs(@x-%r)" % (c, c), c - 1.0, c + 1.0, 0))
    for length in (1.0, 0.5):
        rows.append(("sqrt(%r-@x)-sqrt(@x)" % length, 0.0, length, 0))
    rows.append(("sqrt(@x)-0.6666666666666666", 0.0, 1.0,
                 mpmath.mpf(2) / 3 - mpmath.mpf(0.6666666666666666)))
    rows.append(("asin(@x)*abs(@x)", -1.0, 1.0, 0))
    return [(f, a, b, exact_fraction(mpmath.mpf(t))) for f, a, b, t in rows]


def print_integral_table(rows):
    print("// Generated by tests/engine/exact_answer_tables.py integrals; do not edit.")
    print()
    for line in steep_integrals.__doc__.splitlines():
        print("// " + line.strip())
    print("inline constexpr SteepIntegral steep_integrals[] = {")
    for f, a, b, t in rows:
        hi, lo = hi_lo(t)
        print('    {"%s", %s, %s, %s, %s},' % (f, literal(a), literal(b), hexfloat(hi),
                                              hexfloat(lo)))
    print("};")


# Whole powers ----------------------------------------------------------------------------------

LARGEST_EXACT_POWER = 10  # engine/real_branches.h


def whole_power_rows(seed):
    """Per exponent n from 3 to the largest one the engine multiplies out: bases across its range
    2^-(900/n) < |a| < 2^(900/n) where pow (Python's float ** int is the C library's pow)
    misses the correctly rounded power, and one base near each end of the range."""
    random_source = random.Random(seed)
    rows = []
    for n in range(3, LARGEST_EXACT_POWER + 1):
        limit = 900 // n
        misses = 0
        while misses < 4:
            a = math.ldexp(random_source.uniform(1.0, 2.0), random_source.randint(-limit, limit - 1))
            a *= random_source.choice((1.0, -1.0))
            if a ** n == float(Fraction(a) ** n):
                continue
            rows.append((a, n))
            misses += 1
        for exponent in (-limit, limit - 1):
            rows.append((math.ldexp(random_source.uniform(1.0, 2.0), exponent), n))
    return rows


def print_power_table(rows):
    print("// Generated by tests/engine/exact_answer_tables.py powers; do not edit.")
    print()
    for line in whole_power_rows.__doc__.splitlines():
        print("// " + line.strip())
    print("// Each row: a, n and the correctly rounded a^n.")
    print("inline constexpr WholePower whole_powers[] = {")
    for a, n in rows:
        print("    {%s, %d, %s}," % (a.hex(), n, hexfloat(float(Fraction(a) ** n))))
    print("};")


# Output ----------------------------------------------------------------------------------------


def print_table(name, comment, rows):
    print("// " + comment)
    print("inline constexpr ExactRow " + name + "[] = {")
    for line, re, im in rows:
        re_hi, re_lo = hi_lo(re)
        im_hi, im_lo = hi_lo(im)
        print('    {"%s", %s, %s, %s, %s},' % (line, hexfloat(re_hi), hexfloat(re_lo),
                                              hexfloat(im_hi), hexfloat(im_lo)))
    print("};")
    print()


def main():
    print("// Generated by tests/engine/exact_answer_tables.py; do not edit.")
    print()
    issue_rows = [("15.707963267948966/3", *true_quotient(15.707963267948966, 0, 3, 0)),
                  ("(-3.4465806846008705e-307)/(0.055960327005220634)",
                   *true_quotient(-3.4465806846008705e-307, 0, 0.055960327005220634, 0)),
                  ("(5e-323+1i)/2", *true_quotient(5e-323, 1, 2, 0))]
    print_table("real_quotient_rows", "A real over a real, where the written formula rounds twice.",
                issue_rows[:1] + quotient_rows(real_over_real, 16, 1))
    print_table("subnormal_quotient_rows",
                "A subnormal product term with a normal quotient, and subnormal parts of a "
                "dividend over a real or imaginary divisor.",
                issue_rows[1:] + quotient_rows(subnormal_product_term, 6, 2) +
                quotient_rows(subnormal_dividend_part, 10, 3))
    print_table("scaled_quotient_rows",
                "Complex quotients whose squares or cross products leave the doubles.",
                quotient_rows(beyond_the_squares, 16, 4, only_beyond_the_range=True))
    print_table("large_rate_rows",
                "pmt, pv and fv at rates whose growth factor (1 + r)^N leaves the doubles.",
                [("pmt(2,4e154,2)", true_financial("pmt", [2, 4e154, 2]), Fraction(0))] +
                financial_rows(17, 5))
    print_table("inverse_function_rows",
                "acos, asin and atan across the plane, near the branch points and the axes.",
                [("acos(9i)", *true_inverse("acos", 0.0, 9.0))] + inverse_rows(35, 6))


if __name__ == "__main__":
    if sys.argv[1:] == ["integrals"]:
        print_integral_table(steep_integrals())
    elif sys.argv[1:] == ["powers"]:
        print_power_table(whole_power_rows(7))
    else:
        main()
