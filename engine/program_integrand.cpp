// SPDX-License-Identifier: MIT
#include "engine/program_integrand.h"

namespace numora {
namespace {

// Adapts a compiled program to the callbacks of an Integrand, which carries the program's address
// as its context, so the program must outlive it. A single point overwrites the shared
// iteration_values[0], which is not restored.
[[nodiscard]] bool run_at(void* context, ComplexValue point, ComplexValue& value) {
    iteration_values[0] = point;
    return run_program(*static_cast<CompiledProgram*>(context), value.re, value.im);
}

[[nodiscard]] bool run_at_points(void* context, const ComplexValue* points, int count,
                                 ComplexValue* values) {
    return run_program_batch(*static_cast<CompiledProgram*>(context), 0, points, count, values);
}

}  // namespace

Integrand program_integrand(CompiledProgram& program, std::int32_t position) {
    return {run_at, &program, position, run_at_points};
}

}  // namespace numora
