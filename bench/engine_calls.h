// SPDX-License-Identifier: MIT
#pragma once

// The engine as the benchmarks call it: formulas compiled as an iteration function's first
// argument, the numeric routines and whole lines, all in radians.

#include <memory>
#include <string>

#include "engine/complex_value.h"
#include "engine/evaluator.h"
#include "engine/integrand.h"

namespace numora::bench {

// Brings the engine to its start-up state; every call below computes in radians (integ and
// slope refuse degrees).
void start_engine();

// `text` (in terms of @x) compiled once, to be run as often as needed; nullptr with the
// engine's message in `failure` when it does not compile.
[[nodiscard]] std::shared_ptr<CompiledProgram> compile_formula(const std::string& text,
                                                               std::string& failure);

// The message of the engine's error, after a call failed.
[[nodiscard]] const char* engine_message();

// The routines of integ, slope, root and rootc; each returns nullptr, or the engine's message.
[[nodiscard]] const char* integ(const Integrand& f, double a, double b, ComplexValue& result);
[[nodiscard]] const char* slope(const Integrand& f, double x, ComplexValue& result);
[[nodiscard]] const char* root(const Integrand& f, double a, double b, ComplexValue& result);
[[nodiscard]] const char* rootc(const Integrand& f, ComplexValue z, ComplexValue& result);

// One line evaluated from its text, as the main window's "=" does; nullptr or the message.
[[nodiscard]] const char* evaluate_whole_line(const char* line);

}  // namespace numora::bench
