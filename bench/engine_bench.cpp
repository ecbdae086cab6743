// SPDX-License-Identifier: MIT
// The cost of evaluating a typical line from text, as the main window's "=" does.
#include <benchmark/benchmark.h>

#include "engine/engine_state.h"
#include "engine/evaluate_line.h"

namespace {

// Measures the engine on whole lines of text, one registered case for each line below. The engine
// is reset once before the timed loop, so that cost is not counted, while the preparation before
// each evaluation is. The result lands in the global engine state, and DoNotOptimize keeps both it
// and the returned value from being optimised away.
void evaluate(benchmark::State& state, const char* line) {
    numora::reset_engine_state();
    for (auto _ : state) {
        numora::prepare_evaluation();
        int nothing_evaluated = 0;
        benchmark::DoNotOptimize(
            numora::evaluate_line(line, numora::TrigMode::degrees, nothing_evaluated));
        benchmark::DoNotOptimize(numora::engine.last_result);
    }
}

BENCHMARK_CAPTURE(evaluate, number, "42");
BENCHMARK_CAPTURE(evaluate, arithmetic, "2+3*4-(5/6)^2");
BENCHMARK_CAPTURE(evaluate, functions, "sin(30)*cos(60)+sqrt(2)*exp(1)-log10(1000)");
BENCHMARK_CAPTURE(evaluate, complex, "(1+2i)*(3-4i)/(5+6i)+sqrt(-4+0i)");
BENCHMARK_CAPTURE(evaluate, statements, "a=4; b=a*3; c=a^2+b^2; sqrt(c)");
BENCHMARK_CAPTURE(evaluate, clock_values, "12:30pm-1:15:30+2:0:0:0");

}  // namespace
