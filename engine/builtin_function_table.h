// SPDX-License-Identifier: MIT
#pragma once

// The built-in functions of the expression language, one row each: the lexer takes their names
// and codes from here, compile_expression their number of arguments and argument checks,
// apply_operation their whole formulas and run_program their real branches, numora-cli its
// arguments and description. A new function is a token code (engine/token_list.h), its formulas
// and one row.

#include <cstdint>
#include <iterator>

#include "engine/builtin_functions.h"
#include "engine/complex_arithmetic.h"
#include "engine/function_support.h"
#include "engine/real_branches.h"
#include "engine/token_list.h"
#include "engine/trig_mode.h"

namespace numora {

// A function's whole formula over its arguments re[k] + im[k]i in a trig mode: the choice
// between its real and complex branches and both of them. Returns true, or false with the error
// code set and 0 + 0i.
using FunctionFormula = bool (*)(const double* re, const double* im, TrigMode mode,
                                 double& result_re, double& result_im);

// The formulas as the table holds them, from the functions of builtin_functions.h: of one or two
// arguments, with or without the trig mode, or of their argument arrays.
template <bool (*formula)(double x, double y, double& re, double& im)>
[[nodiscard]] bool unary(const double* re, const double* im, TrigMode, double& result_re,
                         double& result_im) {
    return formula(re[0], im[0], result_re, result_im);
}

template <bool (*formula)(double x, double y, TrigMode mode, double& re, double& im)>
[[nodiscard]] bool unary(const double* re, const double* im, TrigMode mode, double& result_re,
                         double& result_im) {
    return formula(re[0], im[0], mode, result_re, result_im);
}

template <bool (*formula)(double a, double b, double c, double d, double& re, double& im)>
[[nodiscard]] bool binary(const double* re, const double* im, TrigMode, double& result_re,
                          double& result_im) {
    return formula(re[0], im[0], re[1], im[1], result_re, result_im);
}

template <bool (*formula)(double a, double b, double c, double d, TrigMode mode, double& re,
                          double& im)>
[[nodiscard]] bool binary(const double* re, const double* im, TrigMode mode, double& result_re,
                          double& result_im) {
    return formula(re[0], im[0], re[1], im[1], mode, result_re, result_im);
}

template <bool (*formula)(const double* re, const double* im, double& result_re, double& result_im)>
[[nodiscard]] bool arrays(const double* re, const double* im, TrigMode, double& result_re,
                          double& result_im) {
    return formula(re, im, result_re, result_im);
}

// The angle a real branch takes or gives, in the unit the trig mode chooses.
enum class Angle { none, argument, result };

// The codes raised when the arguments of a call do not have the function's pattern (0: none).
struct ArgumentErrors {
    std::int32_t any = 0;    // at the first argument for any departure
    std::int32_t comma = 0;  // a missing first comma, at the first argument
    std::int32_t value = 0;  // a missing second value, at the token after the comma
};

struct BuiltinFunction {
    const char* name;  // lower case, as typed before its '('
    TokenType code;
    int arguments;
    // The real branch that run_program takes in a real line for a real argument, the angle it
    // takes or gives, and the code it fails with outside its domain; nullptr for functions
    // without one of their own.
    RealBranch real;
    Angle angle;
    std::int32_t domain_error;
    FunctionFormula formula;
    ArgumentErrors argument_errors;
    // For people: the arguments' names as written in a call ("pv, r, n") and what the function
    // gives, a line each; numora-cli's function list and completion show them.
    const char* argument_names;
    const char* description;
};

// In code order, from token_cos to token_last_function.
// clang-format off
inline constexpr BuiltinFunction builtin_functions[] = {
//   name      code          n   real        angle            domain error         formula                  argument errors
//   argument names, description
    {"cos",   token_cos,    1, real_cos,   Angle::argument, 0,                   unary<function_cos>,     {},
     "x", "cosine; x in degrees or radians as the trig mode says"},
    {"sin",   token_sin,    1, real_sin,   Angle::argument, 0,                   unary<function_sin>,     {},
     "x", "sine; x in degrees or radians as the trig mode says"},
    {"tan",   token_tan,    1, real_tan,   Angle::argument, 0,                   unary<function_tan>,     {},
     "x", "tangent; x in degrees or radians as the trig mode says"},
    {"acos",  token_acos,   1, real_acos,  Angle::result,   error_acos_domain,   unary<function_acos>,    {},
     "x", "arc cosine, in degrees or radians as the trig mode says"},
    {"asin",  token_asin,   1, real_asin,  Angle::result,   error_asin_domain,   unary<function_asin>,    {},
     "x", "arc sine, in degrees or radians as the trig mode says"},
    {"atan",  token_atan,   1, real_atan,  Angle::result,   0,                   unary<function_atan>,    {},
     "x", "arc tangent, in degrees or radians as the trig mode says"},
    {"log",   token_log,    1, real_log,   Angle::none,     error_log_domain,    unary<function_log>,     {},
     "x", "natural logarithm (not base 10), as ln"},
    {"log10", token_log10,  1, real_log10, Angle::none,     error_log10_domain,  unary<function_log10>,   {},
     "x", "logarithm to base 10"},
    {"exp",   token_exp,    1, real_exp,   Angle::none,     0,                   unary<function_exp>,     {},
     "x", "e to the power x"},
    {"atan2", token_atan2,  2, nullptr,    Angle::result,   0,                   binary<function_atan2>,
     {0, error_atan2_missing_comma, error_atan2_missing_y},
     "y, x", "angle of the point (x, y), in degrees or radians as the trig mode says"},
    {"sqrt",  token_sqrt,   1, real_sqrt,  Angle::none,     error_sqrt_domain,   unary<function_sqrt>,    {},
     "x", "square root"},
    {"abs",   token_abs,    1, real_abs,   Angle::none,     0,                   unary<complex_modulus>,  {},
     "x", "absolute value; of a complex number its modulus"},
    {"pow",   token_pow,    2, nullptr,    Angle::none,     0,                   binary<complex_power>,
     {0, error_pow_missing_comma, error_pow_missing_y},
     "x, y", "x to the power y, as x^y"},
    {"fact",  token_fact,   1, nullptr,    Angle::none,     0,                   unary<function_fact>,    {},
     "n", "factorial of a whole number n >= 0"},
    {"cosh",  token_cosh,   1, real_cosh,  Angle::none,     0,                   unary<function_cosh>,    {},
     "x", "hyperbolic cosine"},
    {"sinh",  token_sinh,   1, real_sinh,  Angle::none,     0,                   unary<function_sinh>,    {},
     "x", "hyperbolic sine"},
    {"tanh",  token_tanh,   1, real_tanh,  Angle::none,     0,                   unary<function_tanh>,    {},
     "x", "hyperbolic tangent"},
    {"pmt",   token_pmt,    3, nullptr,    Angle::none,     0,                   arrays<function_pmt>,
     {error_pmt_argument_count},
     "pv, r, n", "payment per period that pays off pv in n periods at the rate r"},
    {"fv",    token_fv,     4, nullptr,    Angle::none,     0,                   arrays<function_fv>,
     {error_fv_argument_count},
     "pmt, r, n, pv", "future value of pv and n payments pmt at the rate r per period"},
    {"pv",    token_pv,     3, nullptr,    Angle::none,     0,                   arrays<function_pv>,
     {error_pv_argument_count},
     "pmt, r, n", "present value of n payments pmt at the rate r per period"},
    {"real",  token_real,   1, nullptr,    Angle::none,     0,                   unary<function_real>,    {},
     "z", "real part"},
    {"imag",  token_imag,   1, nullptr,    Angle::none,     0,                   unary<function_imag>,    {},
     "z", "imaginary part"},
    {"conjg", token_conjg,  1, nullptr,    Angle::none,     0,                   unary<function_conjg>,   {},
     "z", "complex conjugate"},
    {"nint",  token_nint,   1, nullptr,    Angle::none,     0,                   unary<function_nint>,    {},
     "x", "nearest whole number, halves away from 0"},
    {"floor", token_floor,  1, nullptr,    Angle::none,     0,                   unary<function_floor>,   {},
     "x", "next whole number down"},
    {"ceil",  token_ceil,   1, nullptr,    Angle::none,     0,                   unary<function_ceil>,    {},
     "x", "next whole number up"},
    {"int",   token_int,    1, nullptr,    Angle::none,     0,                   unary<function_int>,     {},
     "x", "x with its fraction cut off, towards 0"},
    {"ln",    token_ln,     1, real_log,   Angle::none,     error_log_domain,    unary<function_log>,     {},
     "x", "natural logarithm"},
};
// clang-format on

[[nodiscard]] constexpr bool in_code_order() {
    for (std::size_t k = 0; k < std::size(builtin_functions); ++k) {
        if (builtin_functions[k].code != token_cos + static_cast<TokenType>(k)) {
            return false;
        }
    }
    return builtin_functions[std::size(builtin_functions) - 1].code == token_last_function;
}
static_assert(in_code_order(),
              "one row per code from token_cos to token_last_function, in code order");

[[nodiscard]] constexpr bool one_name_per_argument() {
    for (const BuiltinFunction& function : builtin_functions) {
        int names = 1;
        for (const char* c = function.argument_names; *c != '\0'; ++c) {
            names += *c == ',' ? 1 : 0;
        }
        if (names != function.arguments) {
            return false;
        }
    }
    return true;
}
static_assert(one_name_per_argument(), "argument_names holds one name per argument");

// The row of a built-in function code, or nullptr for any other code.
[[nodiscard]] constexpr const BuiltinFunction* find_builtin_function(TokenType code) {
    return code >= token_cos && code <= token_last_function ? &builtin_functions[code - token_cos]
                                                            : nullptr;
}

// The real branch of the function `code` (a built-in function with a real branch) at x, its
// angle in the trig mode: replaces x by the value and returns true, or returns false and keeps
// x outside the domain. The code is a template argument so that the branch is a direct call the
// compiler can inline.
template <TokenType code>
[[nodiscard, gnu::always_inline]] inline bool real_branch_in_mode(double& x, TrigMode mode) {
    constexpr BuiltinFunction function = builtin_functions[code - token_cos];
    static_assert(is_real_branch<function.real>, "the function has a real branch");
    double value = x;
    if constexpr (function.angle == Angle::argument) {
        value = argument_in_radians(value, mode);
    }
    if (!function.real(value)) {
        return false;
    }
    if constexpr (function.angle == Angle::result) {
        value = angle_in_mode(value, mode);
    }
    x = value;
    return true;
}

// The same as the function's result: the value + 0i and true, or 0 + 0i and false with the
// domain error set. Functions without angles leave out the mode.
template <TokenType code>
[[nodiscard]] inline bool real_function_result(double x, TrigMode mode, double& re, double& im) {
    if (!real_branch_in_mode<code>(x, mode)) {
        return function_support::fail(builtin_functions[code - token_cos].domain_error, re, im);
    }
    return function_support::real_result(x, re, im);
}

template <TokenType code>
[[nodiscard]] inline bool real_function_result(double x, double& re, double& im) {
    static_assert(builtin_functions[code - token_cos].angle == Angle::none,
                  "a function of angles needs the trig mode");
    return real_function_result<code>(x, TrigMode::radians, re, im);
}

}  // namespace numora
