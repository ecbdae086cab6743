// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/evaluator.h"
#include "engine/integrand.h"

namespace numora {

// f(@x) as a compiled program gives it, the points taken by iteration variable 0 (the one name
// an iteration function binds); errors of the routines point at `position`. Many points at once
// run through run_program_batch.
[[nodiscard]] Integrand program_integrand(CompiledProgram& program, std::int32_t position);

}  // namespace numora
