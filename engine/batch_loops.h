// SPDX-License-Identifier: MIT
#pragma once

// The loops of run_program_batch's run over real parts alone: one for each kind of real step
// and each way its operands vary over a chunk (each point its own value, or one value for all
// points), chosen once for all chunks of a batch. Each computes every point, without an early
// exit, with the operations of run_steps::real_step, so that the arithmetic runs over several
// points side by side and gives the bits one run at a time gives. Only the engine includes it,
// compiled where no product and sum are fused unasked.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/builtin_function_table.h"
#include "engine/evaluator.h"
#include "engine/real_branches.h"

namespace numora::batch_loops {

// out[i] for the n points of a chunk from a, b and c, each either one value per point (stride 1)
// or one value for all (stride 0, read from [0]). Returns whether every point took the shortcut.
using RealLoop = bool (*)(const double* a, const double* b, const double* c, double* out, int n);

// The value of a step of each kind at one point, and whether that is the shortcut. A product or
// quotient that is fused with a term c other than 0 needs no cleaning of its zero: +0 and -0 plus
// c give the same.
struct Add {
    static double value(double a, double b, double) { return a + b; }
};
struct Subtract {
    static double value(double a, double b, double) { return a - b; }
};
struct Multiply {
    static double value(double a, double b, double) { return a * b + 0.0; }
};
template <bool cleaned>
[[nodiscard, gnu::always_inline]] inline double product(double a, double b) {
    return cleaned ? a * b + 0.0 : a * b;
}
template <bool cleaned>
[[nodiscard, gnu::always_inline]] inline double quotient(double a, double b) {
    return cleaned ? a / b + 0.0 : a / b;
}
template <bool cleaned>
struct ProductPlus {
    static double value(double a, double b, double c) { return product<cleaned>(a, b) + c; }
};
template <bool cleaned>
struct PlusProduct {
    static double value(double a, double b, double c) { return c + product<cleaned>(a, b); }
};
template <bool cleaned>
struct ProductMinus {
    static double value(double a, double b, double c) { return product<cleaned>(a, b) - c; }
};
template <bool cleaned>
struct MinusProduct {
    static double value(double a, double b, double c) { return c - product<cleaned>(a, b); }
};
// A zero divisor takes no shortcut: the long way raises the division by zero.
struct Quotient {
    static bool taken(double, double b, double) { return b != 0.0; }
};
struct Divide : Quotient {
    static double value(double a, double b, double) { return a / b + 0.0; }
};
template <bool cleaned>
struct QuotientPlus : Quotient {
    static double value(double a, double b, double c) { return quotient<cleaned>(a, b) + c; }
};
template <bool cleaned>
struct PlusQuotient : Quotient {
    static double value(double a, double b, double c) { return c + quotient<cleaned>(a, b); }
};
template <bool cleaned>
struct QuotientMinus : Quotient {
    static double value(double a, double b, double c) { return quotient<cleaned>(a, b) - c; }
};
template <bool cleaned>
struct MinusQuotient : Quotient {
    static double value(double a, double b, double c) { return c - quotient<cleaned>(a, b); }
};
struct Power {
    static double value(double a, double b, double) { return real_power(a, b); }
};
template <TrigMode mode>
struct Atan2 {
    static double value(double a, double b, double) { return real_atan2(a, b, mode); }
};

template <typename Step>
concept can_miss = requires {
    Step::taken(0.0, 0.0, 0.0);
};

// out never overlaps a, b or c (__restrict, which GCC and clang know, spares the loops their
// checks).
template <int sa, int sb, int sc, typename Step>
[[nodiscard]] bool loop(const double* a, const double* b, const double* c, double* __restrict out,
                        int n) {
    // A value shared by the points is read once, so the loop need not check that out misses it.
    const double a0 = a[0];
    const double b0 = b[0];
    const double c0 = c[0];
    double missed = 0.0;  // a double, so that the vectorizer keeps it beside the values
#pragma GCC unroll 2      // two vectors of points an iteration, for half the loop's own work
    for (int i = 0; i < n; ++i) {
        const double x = sa == 0 ? a0 : a[i];
        const double y = sb == 0 ? b0 : b[i];
        const double z = sc == 0 ? c0 : c[i];
        out[i] = Step::value(x, y, z);
        if constexpr (can_miss<Step>) {
            missed = Step::taken(x, y, z) ? missed : 1.0;
        }
    }
    return missed == 0.0;
}

// By the strides of a, b and c as 4 sa + 2 sb + sc; all three shared never comes to a loop.
template <typename Step>
inline constexpr RealLoop loops[8] = {
    nullptr,
    loop<0, 0, 1, Step>,
    loop<0, 1, 0, Step>,
    loop<0, 1, 1, Step>,
    loop<1, 0, 0, Step>,
    loop<1, 0, 1, Step>,
    loop<1, 1, 0, Step>,
    loop<1, 1, 1, Step>,
};

// A fused kind's loops, with the cleaning of the product's or quotient's zero where the term c
// may be 0 (index 1) and without where it is a value other than 0 for all points (index 0).
template <template <bool> typename Fused>
inline constexpr const RealLoop* fused_loops[2] = {loops<Fused<false>>, loops<Fused<true>>};

// One step t * x + c or t * x - c of Horner's scheme, c shared by all points; the product's zero
// is cleaned where c is 0.
struct HornerTerm {
    double c;
    bool minus;
    bool cleaned;
};

// t = a, then each term in turn over the n points, with x varying: a chain of fused steps in one
// pass, t and x kept in registers over blocks of points.
template <int a_stride>
void horner(const double* a, const double* x, const HornerTerm* terms, int count,
            double* __restrict out, int n) {
    const auto run_terms = [terms, count]<int width>(double* t, const double* f) {
        for (int k = 0; k < count; ++k) {
            const HornerTerm term = terms[k];
            if (term.cleaned) {
                for (int j = 0; j < width; ++j) {
                    t[j] = t[j] * f[j] + 0.0;
                }
            } else {
                for (int j = 0; j < width; ++j) {
                    t[j] = t[j] * f[j];
                }
            }
            if (term.minus) {
                for (int j = 0; j < width; ++j) {
                    t[j] = t[j] - term.c;
                }
            } else {
                for (int j = 0; j < width; ++j) {
                    t[j] = t[j] + term.c;
                }
            }
        }
    };
    constexpr int block = 8;
    const double a0 = a[0];
    int i = 0;
    for (; i + block <= n; i += block) {
        double t[block];
        double f[block];
        for (int j = 0; j < block; ++j) {
            t[j] = a_stride == 0 ? a0 : a[i + j];
            f[j] = x[i + j];
        }
        run_terms.template operator()<block>(t, f);
        for (int j = 0; j < block; ++j) {
            out[i + j] = t[j];
        }
    }
    for (; i < n; ++i) {
        double t = a_stride == 0 ? a0 : a[i];
        run_terms.template operator()<1>(&t, &x[i]);
        out[i] = t;
    }
}

// The one-operand kinds, whose operand varies (a step over a shared value is shared itself).
[[nodiscard]] inline bool negate(const double* a, const double*, const double*, double* out,
                                 int n) {
    for (int i = 0; i < n; ++i) {
        out[i] = -a[i];
    }
    return true;
}

[[nodiscard]] inline bool square(const double* a, const double*, const double*, double* out,
                                 int n) {
    for (int i = 0; i < n; ++i) {
        out[i] = a[i] * a[i];
    }
    return true;
}

// a^exponent over the chunk: integer_power side by side, then pow at the points outside its
// range, as whole_power takes them.
template <int exponent, bool fused>
[[nodiscard, gnu::always_inline]] inline bool whole_power(const double* a, double* out, int n) {
    double outside = 0.0;
    for (int i = 0; i < n; ++i) {
        out[i] = real_branch_detail::integer_power<fused, exponent>(a[i]);
        outside = real_branch_detail::within_exact_power(a[i], exponent) ? outside : 1.0;
    }
    if (outside != 0.0) {
        for (int i = 0; i < n; ++i) {
            if (!real_branch_detail::within_exact_power(a[i], exponent)) {
                out[i] = std::pow(a[i], exponent);
            }
        }
    }
    return true;
}

template <int exponent>
[[nodiscard]] bool split_whole_power(const double* a, const double*, const double*, double* out,
                                     int n) {
    return whole_power<exponent, false>(a, out, n);
}

template <int exponent>
[[nodiscard, NUMORA_FMA_TARGET]] bool fused_whole_power(const double* a, const double*,
                                                        const double*, double* out, int n) {
    return whole_power<exponent, true>(a, out, n);
}

template <int exponent, bool fused>
[[nodiscard]] constexpr RealLoop whole_power_loop() {
    if constexpr (exponent < 3) {
        return nullptr;
    } else if constexpr (fused) {
        return fused_whole_power<exponent>;
    } else {
        return split_whole_power<exponent>;
    }
}

template <bool fused, std::size_t... exponent>
[[nodiscard]] constexpr std::array<RealLoop, sizeof...(exponent)> whole_powers_by_exponent(
    std::index_sequence<exponent...>) {
    return {whole_power_loop<static_cast<int>(exponent), fused>()...};
}

// By the exponent, from 0 to largest_exact_power (none below 3), with splits or with fused
// multiply-adds.
inline constexpr std::array<RealLoop, largest_exact_power + 1> whole_powers[2] = {
    whole_powers_by_exponent<false>(std::make_index_sequence<largest_exact_power + 1>()),
    whole_powers_by_exponent<true>(std::make_index_sequence<largest_exact_power + 1>())};

// A function's real branch at each point, in the trig mode.
template <TokenType code, TrigMode mode>
[[nodiscard]] bool function(const double* a, const double*, const double*, double* out, int n) {
    bool in_domain = true;
    for (int i = 0; i < n; ++i) {
        double x = a[i];
        in_domain &= real_branch_in_mode<code>(x, mode);
        out[i] = x;
    }
    return in_domain;
}

[[nodiscard]] inline bool no_real_branch(const double*, const double*, const double*, double*,
                                         int) {
    return false;
}

template <std::size_t row, TrigMode mode>
[[nodiscard]] constexpr RealLoop function_of_row() {
    if constexpr (is_real_branch<builtin_functions[row].real>) {
        return function<builtin_functions[row].code, mode>;
    } else {
        return no_real_branch;
    }
}

template <TrigMode mode, std::size_t... rows>
[[nodiscard]] constexpr std::array<RealLoop, real_kind_count> functions_by_kind(
    std::index_sequence<rows...>) {
    std::array<RealLoop, real_kind_count> loops{};
    for (RealLoop& loop : loops) {
        loop = no_real_branch;
    }
    ((loops[run_kind(builtin_functions[rows].code)] = function_of_row<rows, mode>()), ...);
    return loops;
}

// By run_kind, in radians and in degrees: the function's loop, no_real_branch for any other
// kind.
template <TrigMode mode>
inline constexpr std::array<RealLoop, real_kind_count> functions =
    functions_by_kind<mode>(std::make_index_sequence<std::size(builtin_functions)>());

}  // namespace numora::batch_loops
