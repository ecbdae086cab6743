// SPDX-License-Identifier: MIT
// The cost of one run of a compiled expression, as the iteration functions and the nonlinear
// solver pay it thousands of times per call.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/lexer.h"
#include "engine/token_list.h"

namespace {

// Both objects are overwritten by each benchmark, so two of them must not run at the same time.
numora::TokenList list;
numora::CompiledProgram program;

void run(benchmark::State& state, const char* text) {
    numora::reset_engine_state();
    std::int32_t positions[numora::token_capacity] = {};
    for (std::size_t k = 0; k <= std::strlen(text); ++k) {
        positions[k] = static_cast<std::int32_t>(k);
    }
    if (!numora::tokenize_statement(numora::StatementText{text, positions}, list) ||
        !numora::compile_expression(list, numora::TrigMode::radians, program)) {
        state.SkipWithError("does not compile");
        return;
    }
    double x = 0.25;
    for (auto _ : state) {
        numora::iteration_values[0] = {x, 0.0};
        double re = 0.0;
        double im = 0.0;
        benchmark::DoNotOptimize(numora::run_program(program, re, im));
        benchmark::DoNotOptimize(re);
        x += 1e-9;
    }
}

BENCHMARK_CAPTURE(run, variable, "@x");
BENCHMARK_CAPTURE(run, polynomial, "((@x+1.5)*(@x-2)/3-@x^2)*4+7");
BENCHMARK_CAPTURE(run, functions, "atan2(sin(@x)+0.5,cos(@x)+1.5)");
BENCHMARK_CAPTURE(run, long_sum, "@x+1-@x*2+3*@x-4+@x/5+6-@x*7+8+@x-9*@x+10");

}  // namespace
