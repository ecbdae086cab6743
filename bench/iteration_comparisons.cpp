// SPDX-License-Identifier: MIT
#include "bench/iteration_comparisons.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/engine_calls.h"
#include "bench/formulas.h"
#include "bench/muparser_formula.h"
#include "engine/evaluator.h"
#include "engine/program_integrand.h"
#include "engine/token_list.h"

namespace numora::bench {
namespace {

// Builds the tables of the iteration benchmark, in which a cell is a callable that repeats its
// work as often as it is told and returns nullptr, or a message as soon as something fails.
// Formulas are compiled or parsed while a table is built, so those cells time evaluation alone;
// the whole-call table instead hands its text over inside the timed loop. Cells outlive the
// function that made them, so they share ownership of their panel and program. Before a per-point
// run the global iteration_values[0] must hold the point, since run_program takes no argument for
// it.
constexpr int panel_point_count = 1025;  // integ runs f at these many points of a panel
constexpr double slope_point = 0.7;
constexpr double check_point = 0.7;

// The points of one panel from `start` on, as integ hands them to f, and their real parts.
struct PanelPoints {
    ComplexValue points[panel_point_count];
    double x[panel_point_count];
};

// Spaces the points evenly with both ends included, so 1025 points make 1024 steps. Over [0, 1]
// the step is 1/1024, point 512 is 0.5 and the last is 1. Each point is computed from its index,
// so rounding errors do not add up along the panel.
std::shared_ptr<const PanelPoints> panel_points(double start, double width) {
    auto panel = std::make_shared<PanelPoints>();
    const double h = width / (panel_point_count - 1);
    for (int i = 0; i < panel_point_count; ++i) {
        panel->x[i] = start + i * h;
        panel->points[i] = {panel->x[i], 0.0};
    }
    return panel;
}

// A cell that fails at once, for a formula that could not be set up.
CellWork failing(std::string failure) {
    // The closure owns a copy of the text, and the returned pointer is good only while that copy
    // of the cell lives.
    return [failure](std::int64_t) { return failure.c_str(); };
}

// The row's cells, or cells that fail at once when the formula's texts do not give the same
// value at 0.7 (a mistyped text would time other work).
ComparisonRow checked_row(std::string name, const Formula& formula, std::vector<CellWork> cells) {
    // One string gathers the outcome of all steps, and empty at the end means the row may be
    // timed. Both texts are tried even when the first fails, in which case a muparser error
    // replaces the earlier message.
    std::string failure;
    const std::shared_ptr<CompiledProgram> program = compile_formula(formula.ours, failure);
    const std::shared_ptr<MuparserFormula> parsed = parse_with_muparser(formula.muparser, failure);
    if (program != nullptr && parsed != nullptr) {
        // The variable has to be in place before each evaluation: our program reads it from this
        // global, muparser through the address of parsed->x.
        iteration_values[0] = {check_point, 0.0};
        double re = 0.0;
        double im = 0.0;
        parsed->x = check_point;
        const double muparser = parsed->parser.Eval();
        ComplexValue native;
        // The native formula runs only if our program succeeded, and a failure of either takes the
        // engine's message.
        if (!run_program(*program, re, im) || !formula.native.evaluate(check_point, native)) {
            failure = engine_message();
        } else if (std::fabs(re - muparser) > 1e-12 * std::fabs(re) ||
                   std::fabs(re - native.re) > 1e-12 * std::fabs(re)) {
            // Reached when a value is off by more than 1e-12 of ours: for 2 that allows 2e-12, and
            // for 0 the others must be exactly 0. Seventeen significant digits tell any two
            // doubles apart, and the longest message, about 120 characters, fits the buffer.
            char text[200];
            std::snprintf(text, sizeof text,
                          "the texts disagree at %g: ours %.17g, muparser %.17g, C++ %.17g",
                          check_point, re, muparser, native.re);
            failure = text;
        }
    }
    // All cells of the row are replaced, including those that would run, so no time appears beside
    // a formula that was not confirmed.
    if (!failure.empty()) {
        for (CellWork& cell : cells) {
            cell = failing(failure);
        }
    }
    return {std::move(name), std::move(cells)};
}

// Lets a batch ask for more runs than the panel has points: 1023 leads to 1024, and 1024 back to
// 0.
int next_point(int k) {
    return k + 1 == panel_point_count ? 0 : k + 1;
}

// Compiles once, then each counted run stores the next point and runs the program. Every batch
// starts at point 0 again, so a count of 2050 goes through the panel exactly twice.
CellWork ours_per_point(const std::string& text, std::shared_ptr<const PanelPoints> panel) {
    std::string failure;
    std::shared_ptr<CompiledProgram> program = compile_formula(text, failure);
    if (program == nullptr) {
        return failing(failure);
    }
    return [program, panel](std::int64_t count) -> const char* {
        // Taken ahead of the loop, so that following the shared pointers is not part of each
        // point's cost.
        CompiledProgram& compiled = *program;
        const ComplexValue* const points = panel->points;
        int k = 0;
        for (std::int64_t i = 0; i < count; ++i) {
            iteration_values[0] = points[k];
            double re = 0.0;
            double im = 0.0;
            if (!run_program(compiled, re, im)) {
                return engine_message();
            }
            // Without this the compiler could treat the result as unused.
            benchmark::DoNotOptimize(re);
            k = next_point(k);
        }
        return nullptr;
    };
}

// The counterpart of ours_per_point with the same walk over the panel. Storing into parsed.x is
// enough to change the point, because the parser was bound to that field's address; nothing is
// parsed again.
CellWork muparser_per_point(const std::string& text, std::shared_ptr<const PanelPoints> panel) {
    std::string failure;
    std::shared_ptr<MuparserFormula> formula = parse_with_muparser(text, failure);
    if (formula == nullptr) {
        return failing(failure);
    }
    return [formula, panel](std::int64_t count) -> const char* {
        MuparserFormula& parsed = *formula;
        const double* const x = panel->x;
        int k = 0;
        for (std::int64_t i = 0; i < count; ++i) {
            parsed.x = x[k];
            double value = parsed.parser.Eval();
            benchmark::DoNotOptimize(value);
            k = next_point(k);
        }
        return nullptr;
    };
}

// Hands the whole count over in one call, so the indirect call is paid once per batch and not once
// per point.
CellWork native_per_point(NativeAtPoints at_points, std::shared_ptr<const PanelPoints> panel) {
    return [at_points, panel](std::int64_t count) -> const char* {
        at_points(panel->x, panel_point_count, count);
        return nullptr;
    };
}

// One count here is a whole panel of 1025 points, not one point; batch_comparison corrects for
// this in its unit.
CellWork ours_batch(const std::string& text, std::shared_ptr<const PanelPoints> panel) {
    std::string failure;
    std::shared_ptr<CompiledProgram> program = compile_formula(text, failure);
    if (program == nullptr) {
        return failing(failure);
    }
    // Allocated once and kept in the closure, so the timed loop allocates nothing here. The lambda
    // is mutable because each batch writes into its own copy of this buffer.
    std::vector<ComplexValue> values(panel_point_count);
    return [program, panel, values](std::int64_t count) mutable -> const char* {
        for (std::int64_t i = 0; i < count; ++i) {
            if (!run_program_batch(*program, 0, panel->points, panel_point_count, values.data())) {
                return engine_message();
            }
            // Makes the compiler assume the values are read, so the writes of every pass have to
            // happen.
            benchmark::ClobberMemory();
        }
        return nullptr;
    };
}

// Uses the same points, buffer size and meaning of count as ours_batch, so the two columns can
// share one unit.
CellWork native_batch(void (*at_points)(const ComplexValue*, int, ComplexValue*),
                      std::shared_ptr<const PanelPoints> panel) {
    std::vector<ComplexValue> values(panel_point_count);
    return [at_points, panel, values](std::int64_t count) mutable -> const char* {
        for (std::int64_t i = 0; i < count; ++i) {
            at_points(panel->points, panel_point_count, values.data());
            benchmark::ClobberMemory();
        }
        return nullptr;
    };
}

// One call of a numeric routine over f; nullptr or the engine's message.
using RoutineCall = std::function<const char*(const Integrand& f, ComplexValue& result)>;

// `keep` holds what f runs, for as long as the cell lives.
CellWork routine_cell(const Integrand& f, std::shared_ptr<CompiledProgram> keep, RoutineCall call) {
    // The body never names `keep`, so it must stay an explicit capture: with a default [=] it
    // would not be stored, and the program could be freed while f still runs it.
    return [f, keep, call](std::int64_t count) -> const char* {
        for (std::int64_t i = 0; i < count; ++i) {
            ComplexValue result;
            if (const char* failure = call(f, result)) {
                return failure;
            }
            benchmark::DoNotOptimize(result);
        }
        return nullptr;
    };
}

// The routine over the compiled formula, then over the formula in C++.
ComparisonRow routine_row(std::string name, const Formula& formula, const RoutineCall& call) {
    std::string failure;
    std::shared_ptr<CompiledProgram> program = compile_formula(formula.ours, failure);
    if (program == nullptr) {
        // Two failing cells, one for each of the columns "ours" and "C++".
        return {std::move(name), {failing(failure), failing(failure)}};
    }
    // Must come before the next statement, which moves the pointer out and leaves `program` null.
    // The move does not relocate the compiled program itself, so its address stays the same.
    const Integrand ours = program_integrand(*program, 0);
    return checked_row(std::move(name), formula,
                       {routine_cell(ours, std::move(program), call),
                        routine_cell(formula.native, nullptr, call)});
}

RoutineCall integ_over(double a, double b) {
    return [a, b](const Integrand& f, ComplexValue& result) { return integ(f, a, b, result); };
}

}  // namespace

Comparison per_point_comparison() {
    Comparison comparison{
        "Per point: one compiled run (run_program) per point beside muparser and the formula in "
        "C++, at the 1025 points of an integ panel over [0, 1]",
        "ns per point",
        1e-9,
        {"ours", "muparser", "double", "complex"},
        {},
        {{0, 1, 0.80, 1.20}, {0, 2}}};
    const std::shared_ptr<const PanelPoints> panel = panel_points(0.0, 1.0);
    for (const Formula& formula : compared_formulas()) {
        // The cells must stand in the order of the column names above. They are built first, and
        // checked_row then discards them if the texts disagree.
        comparison.rows.push_back(checked_row(
            formula.name, formula,
            {ours_per_point(formula.ours, panel), muparser_per_point(formula.muparser, panel),
             native_per_point(formula.native_double, panel),
             native_per_point(formula.native_complex, panel)}));
    }
    return comparison;
}

Comparison fixed_cost_comparison() {
    Comparison comparison{"Fixed cost of one run: the variable alone and one addition, per point",
                          "ns per point",
                          1e-9,
                          {"ours", "muparser"},
                          {},
                          {{0, 1}}};
    const std::shared_ptr<const PanelPoints> panel = panel_points(0.0, 1.0);
    // Our spelling first, then muparser's, which also names the row.
    const char* const texts[][2] = {{"@x", "x"}, {"@x+1", "x+1"}};
    for (const auto& text : texts) {
        comparison.rows.push_back(
            {text[1], {ours_per_point(text[0], panel), muparser_per_point(text[1], panel)}});
    }
    return comparison;
}

Comparison batch_comparison() {
    // The unit is scaled by the panel size because one repeat covers 1025 points: a repeat of 4.1
    // us is shown as 4 ns per point.
    Comparison comparison{
        "Batch: run_program_batch over the 1025 points of an integ panel over [0, 1], as integ "
        "hands them over, beside the formula in C++ over the same points",
        "ns per point",
        1e-9 * panel_point_count,
        {"ours", "C++"},
        {},
        {{0, 1, 1.20, 1.60}}};
    const std::shared_ptr<const PanelPoints> panel = panel_points(0.0, 1.0);
    for (const Formula& formula : compared_formulas()) {
        comparison.rows.push_back(checked_row(
            formula.name, formula,
            {ours_batch(formula.ours, panel), native_batch(formula.native_at_real_points, panel)}));
    }
    return comparison;
}

Comparison integ_comparison() {
    Comparison comparison{
        "integ: the routine over the compiled formula beside the same routine over the formula "
        "in C++ (its points handed over in batches, the formula inlined into the loop)",
        "us per call",
        1e-6,
        {"ours", "C++"},
        {},
        {{0, 1, 0.0, 1.20}}};
    for (const Formula& formula : compared_formulas()) {
        comparison.rows.push_back(
            routine_row(formula.name + " [0,1]", formula, integ_over(0.0, 1.0)));
    }
    // These two get a second row over a wider interval that extends to both sides of 0.
    for (const Formula& formula : {hypotenuse(), gaussian()}) {
        comparison.rows.push_back(
            routine_row(formula.name + " [-5,5]", formula, integ_over(-5.0, 5.0)));
    }
    return comparison;
}

Comparison routine_comparison() {
    Comparison comparison{
        "slope at 0.7, root over the formula's interval and rootc from 1+1i: the routine over "
        "the compiled formula beside the same routine over the formula in C++",
        "us per call",
        1e-6,
        {"ours", "C++"},
        {},
        {{0, 1}}};
    // Kept in a variable because three passes go over it, which groups the rows by routine and not
    // by formula.
    const std::vector<Formula> formulas = compared_formulas();
    for (const Formula& formula : formulas) {
        comparison.rows.push_back(routine_row("slope " + formula.name, formula,
                                              [](const Integrand& f, ComplexValue& result) {
                                                  return slope(f, slope_point, result);
                                              }));
    }
    for (const Formula& formula : formulas) {
        // Equal ends mean that the formula has no interval to search, so it gets no root row.
        if (formula.root_from != formula.root_to) {
            // The ends are copied into the closure: `formula` refers into the local vector, which
            // is gone by the time the cell runs.
            comparison.rows.push_back(routine_row(
                "root " + formula.name, formula,
                [a = formula.root_from, b = formula.root_to](
                    const Integrand& f, ComplexValue& result) { return root(f, a, b, result); }));
        }
    }
    for (const Formula& formula : formulas) {
        if (formula.complex_root) {
            comparison.rows.push_back(routine_row("rootc " + formula.name, formula,
                                                  [](const Integrand& f, ComplexValue& result) {
                                                      return rootc(f, {1.0, 1.0}, result);
                                                  }));
        }
    }
    return comparison;
}

Comparison whole_call_comparison() {
    Comparison comparison{"Whole calls from the text of a line, as the main window's \"=\" does",
                          "us per call",
                          1e-6,
                          {"ours"},
                          {},
                          {}};
    // The closures keep only the pointer, which works because string literals live as long as the
    // program. A line that fails shows up when its cell first runs, not while the table is built.
    for (const char* line : {"integ(sin(@x)*exp(-@x),0,50)", "slope(exp(@x),1)",
                             "root(cos(@x)-@x,0,10)", "rootc(@x^3+1,1+1i)"}) {
        comparison.rows.push_back({line, {[line](std::int64_t count) -> const char* {
                                       for (std::int64_t i = 0; i < count; ++i) {
                                           if (const char* failure = evaluate_whole_line(line)) {
                                               return failure;
                                           }
                                       }
                                       return nullptr;
                                   }}});
    }
    return comparison;
}

}  // namespace numora::bench
