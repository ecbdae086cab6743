// SPDX-License-Identifier: MIT
#include "bench/engine_calls.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/differentiation.h"
#include "engine/engine_state.h"
#include "engine/evaluate_line.h"
#include "engine/integration.h"
#include "engine/lexer.h"
#include "engine/root_finding.h"
#include "engine/token_list.h"

namespace numora::bench {
namespace {

// The benchmarks compute in radians, as integ and slope need.
constexpr TrigMode mode = TrigMode::radians;

// Turns the engine's success flag into the benchmarks' convention, where nullptr means success.
// The message is fetched right after the failed call.
const char* outcome(bool succeeded) {
    return succeeded ? nullptr : engine_message();
}

}  // namespace

const char* engine_message() {
    return error_report().message;
}

void start_engine() {
    reset_engine_state();
}

std::shared_ptr<CompiledProgram> compile_formula(const std::string& text, std::string& failure) {
    // Each character is its own position, with one entry more for the end of the text: "ab" gives
    // 0, 1, 2.
    std::vector<std::int32_t> positions(text.size() + 1);
    for (std::size_t k = 0; k < positions.size(); ++k) {
        positions[k] = static_cast<std::int32_t>(k);
    }
    // One list is shared by every call, so two threads must not compile at the same time.
    static TokenList list;
    auto program = std::make_shared<CompiledProgram>();
    prepare_evaluation();
    // The compile step runs only when the text was split into tokens; a failure of either leaves
    // its message in the engine's report, which is read next.
    if (!tokenize_statement({text.c_str(), positions.data()}, list) ||
        !compile_expression(list, mode, *program)) {
        failure = engine_message();
        return nullptr;
    }
    return program;
}

const char* integ(const Integrand& f, double a, double b, ComplexValue& result) {
    return outcome(integrate(f, a, b, mode, result));
}

const char* slope(const Integrand& f, double x, ComplexValue& result) {
    return outcome(differentiate(f, x, mode, result));
}

// Unlike integ and slope, this passes no angle mode on; a program from compile_formula was already
// compiled in radians.
const char* root(const Integrand& f, double a, double b, ComplexValue& result) {
    return outcome(find_first_root(f, a, b, result));
}

const char* rootc(const Integrand& f, ComplexValue z, ComplexValue& result) {
    return outcome(find_complex_root(f, z, result));
}

const char* evaluate_whole_line(const char* line) {
    prepare_evaluation();
    // evaluate_line needs a place to write this to; the benchmark does not read it.
    int nothing_evaluated = 0;
    if (!evaluate_line(line, mode, nothing_evaluated)) {
        return engine_message();
    }
    // The result is stored in the engine and not returned, so this keeps it in use for the
    // optimiser.
    benchmark::DoNotOptimize(engine.last_result);
    return nullptr;
}

}  // namespace numora::bench
