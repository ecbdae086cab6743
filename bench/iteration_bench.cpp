// The cost of one run of a compiled integrand, side by side with muparser evaluating the same
// formula in doubles and the formula written in C++ (std::complex<double> and double); the
// numeric routines of integ, slope, root and rootc over the compiled formula and over the formula
// written in C++ (the same panels, acceptance and widening, only the integrand differs); then
// whole calls of the four iteration functions from text.
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/differentiation.h"
#include "engine/engine_state.h"
#include "engine/evaluate_line.h"
#include "engine/evaluator.h"
#include "engine/integration.h"
#include "engine/lexer.h"
#include "engine/program_integrand.h"
#include "engine/root_finding.h"
#include "engine/token_list.h"

namespace {

using Complex = std::complex<double>;

struct Formula {
    const char* ours;
    const char* muparser;
    double (*native)(double);
    Complex (*native_complex)(Complex);
    double root_from = 0.0;  // root scans from here to root_to where both are given
    double root_to = 0.0;
    bool complex_root = false;  // rootc from 1+1i
};

// 1/(@x+1)+2/(@x+2)+...+20/(@x+20)
std::string sum_of_terms(const char* variable) {
    std::string text;
    for (int k = 1; k <= 20; ++k) {
        const std::string n = std::to_string(k);
        text += (k > 1 ? "+" : "") + n + "/(" + variable + "+" + n + ")";
    }
    return text;
}

const std::string sum_ours = sum_of_terms("@x");
const std::string sum_muparser = sum_of_terms("x");

template <class T>
T sum_native(T x) {
    T sum = T(1) / (x + T(1));
    for (int k = 2; k <= 20; ++k) {
        sum += T(k) / (x + T(k));
    }
    return sum;
}

template <class T>
T horner(T x) {
    return ((((T(0.3) * x - T(1.1)) * x + T(2.2)) * x - T(0.7)) * x + T(1.5)) * x - T(4);
}

const Formula formulas[] = {
    {"3*@x^3-2*@x^2+5*@x-7", "3*x^3-2*x^2+5*x-7",
     [](double x) { return 3 * std::pow(x, 3.0) - 2 * std::pow(x, 2.0) + 5 * x - 7; },
     [](Complex z) { return 3.0 * std::pow(z, 3.0) - 2.0 * std::pow(z, 2.0) + 5.0 * z - 7.0; }, 0.0,
     2.0, true},
    {"sin(@x)*exp(-@x)", "sin(x)*exp(-x)", [](double x) { return std::sin(x) * std::exp(-x); },
     [](Complex z) { return std::sin(z) * std::exp(-z); }, 1.0, 4.0},
    {"sqrt(@x^2+1)", "sqrt(x^2+1)", [](double x) { return std::sqrt(std::pow(x, 2.0) + 1); },
     [](Complex z) { return std::sqrt(std::pow(z, 2.0) + 1.0); }},
    {sum_ours.c_str(), sum_muparser.c_str(), sum_native<double>, sum_native<Complex>},
    {"sin(cos(tan(@x)))", "sin(cos(tan(x)))",
     [](double x) { return std::sin(std::cos(std::tan(x))); },
     [](Complex z) { return std::sin(std::cos(std::tan(z))); }, 0.0, 1.5},
    {"atan2(@x^2-1,2*@x+1)", "atan2(x^2-1,2*x+1)",
     [](double x) { return std::atan2(std::pow(x, 2.0) - 1, 2 * x + 1); },
     [](Complex z) {
         const Complex y = std::pow(z, 2.0) - 1.0;
         const Complex x = 2.0 * z + 1.0;
         return Complex(std::atan2(y.real(), x.real()), 0.0);
     },
     0.0, 2.0},
    {"((((0.3*@x-1.1)*@x+2.2)*@x-0.7)*@x+1.5)*@x-4", "((((0.3*x-1.1)*x+2.2)*x-0.7)*x+1.5)*x-4",
     horner<double>, horner<Complex>, 0.0, 2.0, true},
    {"pow(@x,2.5)+@x^1.5+pow(@x+1,0.3)", "(x^2.5)+x^1.5+(x+1)^0.3",
     [](double x) { return std::pow(x, 2.5) + std::pow(x, 1.5) + std::pow(x + 1, 0.3); },
     [](Complex z) { return std::pow(z, 2.5) + std::pow(z, 1.5) + std::pow(z + 1.0, 0.3); }},
};

constexpr double point = 0.7;

// One compiled integrand, as the iteration functions hold it.
struct CompiledFormula {
    numora::TokenList list;
    numora::CompiledProgram program;
};

bool compile(const char* text, CompiledFormula& compiled) {
    std::int32_t positions[256];
    for (int k = 0; k < 256; ++k) {
        positions[k] = k;
    }
    numora::prepare_evaluation();
    compiled.program.count = 0;
    return numora::tokenize_statement({text, positions}, compiled.list) &&
           numora::compile_expression(compiled.list, numora::TrigMode::radians, compiled.program);
}

// The formula compiled in radians, or nullptr with the benchmark skipped.
CompiledFormula* compiled_for(benchmark::State& state, const Formula* formula) {
    numora::reset_engine_state();
    static CompiledFormula compiled;
    if (!compile(formula->ours, compiled)) {
        state.SkipWithError("does not compile");
        return nullptr;
    }
    return &compiled;
}

void ours(benchmark::State& state, const Formula* formula) {
    CompiledFormula* const compiled = compiled_for(state, formula);
    if (compiled == nullptr) {
        return;
    }
    double x = point;
    double re = 0.0;
    double im = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        numora::iteration_values[0] = {x, 0.0};
        benchmark::DoNotOptimize(numora::run_program(compiled->program, re, im));
        benchmark::DoNotOptimize(re);
    }
}

double muparser_atan2(double y, double x) {
    return std::atan2(y, x);
}

void muparser(benchmark::State& state, const Formula* formula) {
    mu::Parser parser;
    double x = point;
    try {
        parser.DefineVar("x", &x);
        try {
            parser.DefineFun("atan2", muparser_atan2);
        } catch (const mu::Parser::exception_type&) {
            // this muparser has its own
        }
        parser.SetExpr(formula->muparser);
        benchmark::DoNotOptimize(parser.Eval());
    } catch (const mu::Parser::exception_type& e) {
        state.SkipWithError(e.GetMsg().c_str());
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(parser.Eval());
    }
}

void native_double(benchmark::State& state, const Formula* formula) {
    double x = point;
    for (auto _ : state) {
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(formula->native(x));
    }
}

void native_complex(benchmark::State& state, const Formula* formula) {
    Complex z = point;
    for (auto _ : state) {
        benchmark::DoNotOptimize(z);
        benchmark::DoNotOptimize(formula->native_complex(z));
    }
}

// f as the numeric routines see it, written in C++.
bool native_at(void* context, numora::ComplexValue point, numora::ComplexValue& value) {
    const Formula& formula = *static_cast<const Formula*>(context);
    if (point.im == 0.0) {
        value = {formula.native(point.re), 0.0};
        return true;
    }
    const Complex z = formula.native_complex({point.re, point.im});
    value = {z.real(), z.imag()};
    return true;
}

enum class Routine { integ, slope, root, rootc };

bool run_routine(Routine routine, const numora::Integrand& f, const Formula& formula,
                 numora::ComplexValue& result) {
    switch (routine) {
        case Routine::integ:
            return numora::integrate(f, 0.0, 1.0, numora::TrigMode::radians, result);
        case Routine::slope:
            return numora::differentiate(f, point, numora::TrigMode::radians, result);
        case Routine::root:
            return numora::find_first_root(f, formula.root_from, formula.root_to, result);
        case Routine::rootc:
            return numora::find_complex_root(f, {1.0, 1.0}, result);
    }
    return false;
}

// One routine over the compiled formula (native == false) or the formula in C++.
void scheme(benchmark::State& state, const Formula* formula, Routine routine, bool native) {
    CompiledFormula* const compiled = compiled_for(state, formula);
    if (compiled == nullptr) {
        return;
    }
    const numora::Integrand f = native
                                    ? numora::Integrand{native_at, const_cast<Formula*>(formula), 0}
                                    : numora::program_integrand(compiled->program, 0);
    for (auto _ : state) {
        numora::ComplexValue result;
        if (!run_routine(routine, f, *formula, result)) {
            state.SkipWithError(numora::error_report().message);
            return;
        }
        benchmark::DoNotOptimize(result);
    }
}

const char* const formula_names[] = {"polynomial",  "sin_exp", "sqrt",   "sum20",
                                     "nested_trig", "atan2",   "horner", "powers"};

// Whole calls from text, as the main window's "=" evaluates them.
void whole_call(benchmark::State& state, const char* line) {
    numora::reset_engine_state();
    for (auto _ : state) {
        numora::prepare_evaluation();
        int nothing_evaluated = 0;
        if (!numora::evaluate_line(line, numora::TrigMode::radians, nothing_evaluated)) {
            state.SkipWithError(numora::error_report().message);
            return;
        }
        benchmark::DoNotOptimize(numora::engine.last_result);
    }
}

int register_benchmarks() {
    for (std::size_t k = 0; k < std::size(formulas); ++k) {
        const std::string name = formula_names[k];
        benchmark::RegisterBenchmark(("run/" + name + "/ours").c_str(), ours, &formulas[k]);
        benchmark::RegisterBenchmark(("run/" + name + "/muparser").c_str(), muparser, &formulas[k]);
        benchmark::RegisterBenchmark(("run/" + name + "/native_double").c_str(), native_double,
                                     &formulas[k]);
        benchmark::RegisterBenchmark(("run/" + name + "/native_complex").c_str(), native_complex,
                                     &formulas[k]);
    }
    const char* const routines[] = {"integ", "slope", "root", "rootc"};
    for (int r = 0; r < 4; ++r) {
        for (std::size_t k = 0; k < std::size(formulas); ++k) {
            const Formula& formula = formulas[k];
            if ((r == 2 && formula.root_from == formula.root_to) ||
                (r == 3 && !formula.complex_root)) {
                continue;
            }
            const std::string name =
                std::string("scheme/") + routines[r] + "/" + formula_names[k] + "/";
            for (const bool native : {false, true}) {
                benchmark::RegisterBenchmark((name + (native ? "native" : "ours")).c_str(), scheme,
                                             &formulas[k], static_cast<Routine>(r), native);
            }
        }
    }
    const char* const calls[][2] = {
        {"integ", "integ(sin(@x)*exp(-@x),0,50)"},
        {"root", "root(cos(@x)-@x,0,10)"},
        {"rootc", "rootc(@x^3+1,1+1i)"},
        {"slope", "slope(exp(@x),1)"},
    };
    for (const auto& call : calls) {
        benchmark::RegisterBenchmark((std::string("call/") + call[0]).c_str(), whole_call, call[1]);
    }
    return 0;
}

const int registered = register_benchmarks();

}  // namespace
