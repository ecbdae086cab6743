// SPDX-License-Identifier: MIT
#include "bench/formulas.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <complex>
#include <utility>

namespace numora::bench {
namespace {

using Complex = std::complex<double>;

// Like most structs below, one template serves double and std::complex<double>, so both native
// timings compute the same expression. The constants must be written as doubles: the operators of
// std::complex<double> do not accept an int such as 4.
struct PolynomialX4 {
    template <class T>
    static T at(T x) {
        return std::pow(x, 4.0) - 3.0 * std::pow(x, 3.0) + 2.0 * std::pow(x, 2.0) + 5.0 * x - 7.0;
    }
};

struct SinExp {
    template <class T>
    static T at(T x) {
        return std::sin(x) * std::exp(-x);
    }
};

struct Hypotenuse {
    template <class T>
    static T at(T x) {
        return std::sqrt(std::pow(x, 2.0) + 1.0);
    }
};

struct TwentyQuotients {
    template <class T>
    static T at(T x) {
        // The term for k = 1 starts the sum and the loop adds the other nineteen. At x = 0 each
        // quotient is 1 and the sum is 20.
        T sum = 1.0 / (x + 1.0);
        for (int k = 2; k <= 20; ++k) {
            // The casts are needed for the complex case, which cannot mix with an int.
            sum += static_cast<double>(k) / (x + static_cast<double>(k));
        }
        return sum;
    }
};

struct NestedTrig {
    template <class T>
    static T at(T x) {
        return std::sin(std::cos(std::tan(x)));
    }
};

// std::atan2 has no complex form, so two overloads take the place of the template. The complex one
// calls the real one and returns a value with imaginary part 0.
struct Atan2 {
    static double at(double x) { return std::atan2(std::pow(x, 2.0) - 1.0, 2.0 * x + 1.0); }
    // atan2 of the real parts, as the engine takes it.
    static Complex at(Complex z) { return at(z.real()); }
};

// Five multiplications and no call to std::pow. At x = 1 the brackets give -0.8, 1.4, 0.7 and 2.2,
// and the result is -1.8.
struct Horner {
    template <class T>
    static T at(T x) {
        return ((((0.3 * x - 1.1) * x + 2.2) * x - 0.7) * x + 1.5) * x - 4.0;
    }
};

// The exponents are not whole numbers, so with a real x below 0 std::pow gives NaN; real points
// should be 0 or more.
struct Powers {
    template <class T>
    static T at(T x) {
        return std::pow(x, 2.5) + std::pow(x, 1.5) + std::pow(x + 1.0, 0.3);
    }
};

struct Gaussian {
    template <class T>
    static T at(T x) {
        return std::exp(-std::pow(x, 2.0));
    }
};

// n must be at least 1, as points[0] is read first. With n = 3 the points are taken as 0, 1, 2, 0
// and so on, and the wrap is a comparison, which spares the timed loop a division.
template <class F, class T>
void at_points(const double* points, int n, std::int64_t count) {
    int k = 0;
    for (std::int64_t i = 0; i < count; ++i) {
        T value = F::at(T(points[k]));
        benchmark::DoNotOptimize(value);
        k = k + 1 == n ? 0 : k + 1;
    }
}

// Kept out of the real path, so that a real point and its value stay in registers.
template <class F>
[[gnu::noinline]] bool complex_value_at(ComplexValue point, ComplexValue& value) {
    const Complex z = F::at(Complex(point.re, point.im));
    value = {z.real(), z.imag()};
    return true;
}

template <class F>
bool value_at(void*, ComplexValue point, ComplexValue& value) {
    // A point on the real axis takes the cheaper double version, and its value gets imaginary part
    // 0.
    if (point.im != 0.0) {
        return complex_value_at<F>(point, value);
    }
    value = {F::at(point.re), 0.0};
    return true;
}

template <class F>
void values_at_real_points(const ComplexValue* points, int count, ComplexValue* values) {
    for (int k = 0; k < count; ++k) {
        values[k] = {F::at(points[k].re), 0.0};
    }
}

// integ, slope and root hand over real points; any other batch goes point by point.
template <class F>
bool values_at(void*, const ComplexValue* points, int count, ComplexValue* values) {
    bool real = true;
    for (int k = 0; k < count; ++k) {
        // All points are looked at without leaving early, which keeps branches out of the loop. An
        // empty batch counts as real and writes nothing.
        real &= points[k].im == 0.0;
    }
    if (!real) {
        for (int k = 0; k < count; ++k) {
            (void)value_at<F>(nullptr, points[k], values[k]);
        }
        return true;
    }
    values_at_real_points<F>(points, count, values);
    return true;
}

// Filled by position from the braces in compared_formulas, so the order of the fields matters.
// Fields left out keep their defaults, and root_from equal to root_to then means no root scan.
struct Texts {
    const char* name;
    std::string ours;
    std::string muparser;
    double root_from = 0.0;
    double root_to = 0.0;
    bool complex_root = false;
};

template <class F>
Formula formula(Texts texts) {
    Formula f;
    f.name = texts.name;
    f.ours = std::move(texts.ours);
    f.muparser = std::move(texts.muparser);
    f.native_double = at_points<F, double>;
    f.native_complex = at_points<F, Complex>;
    f.native_at_real_points = values_at_real_points<F>;
    // The null is enough because value_at and values_at both ignore their void* argument.
    f.native = {value_at<F>, nullptr, 0, values_at<F>};
    f.root_from = texts.root_from;
    f.root_to = texts.root_to;
    f.complex_root = texts.complex_root;
    return f;
}

// 1/(x+1)+2/(x+2)+...+20/(x+20), the variable named `x`.
std::string twenty_quotients(const char* x) {
    std::string text;
    for (int k = 1; k <= 20; ++k) {
        const std::string n = std::to_string(k);
        // The sign goes in front of every term but the first, so the text neither starts nor ends
        // with a plus.
        text += (k > 1 ? "+" : "") + n + "/(" + x + "+" + n + ")";
    }
    return text;
}

}  // namespace

// The scan ranges enclose a root: sin(x)*exp(-x) has one at pi within 1 to 4, which leaves out the
// one at 0, and atan2 is 0 at x = 1. The quotients, the powers and sqrt(x^2+1) give no range and
// are not scanned.
std::vector<Formula> compared_formulas() {
    return {
        formula<PolynomialX4>({"x^4 polynomial", "@x^4-3*@x^3+2*@x^2+5*@x-7",
                               "x^4-3*x^3+2*x^2+5*x-7", 0.0, 2.0, true}),
        formula<Horner>({"Horner, degree 5", "((((0.3*@x-1.1)*@x+2.2)*@x-0.7)*@x+1.5)*@x-4",
                         "((((0.3*x-1.1)*x+2.2)*x-0.7)*x+1.5)*x-4", 0.0, 2.0, true}),
        formula<SinExp>({"sin(x)*exp(-x)", "sin(@x)*exp(-@x)", "sin(x)*exp(-x)", 1.0, 4.0}),
        hypotenuse(),
        formula<TwentyQuotients>(
            {"20 quotients k/(x+k)", twenty_quotients("@x"), twenty_quotients("x")}),
        formula<NestedTrig>(
            {"sin(cos(tan(x)))", "sin(cos(tan(@x)))", "sin(cos(tan(x)))", 0.0, 1.5}),
        formula<Powers>({"powers", "pow(@x,2.5)+@x^1.5+pow(@x+1,0.3)", "x^2.5+x^1.5+(x+1)^0.3"}),
        formula<Atan2>(
            {"atan2(x^2-1,2x+1)", "atan2(@x^2-1,2*@x+1)", "atan2(x^2-1,2*x+1)", 0.0, 2.0}),
    };
}

Formula hypotenuse() {
    return formula<Hypotenuse>({"sqrt(x^2+1)", "sqrt(@x^2+1)", "sqrt(x^2+1)"});
}

Formula gaussian() {
    return formula<Gaussian>({"exp(-x^2)", "exp(-@x^2)", "exp(-x^2)"});
}

}  // namespace numora::bench
