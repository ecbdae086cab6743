// SPDX-License-Identifier: MIT
#pragma once

#include "engine/engine_state.h"
#include "engine/evaluator.h"

namespace numora {

// Appends an instruction with no operands yet (all -1). Returns its index, or -1 with 2004
// raised when the table is full, which cannot happen while every instruction consumes a token.
[[nodiscard]] inline int append_instruction(CompiledProgram& program, std::int32_t code,
                                            std::int32_t position) {
    if (program.count >= instruction_capacity) {
        raise_error(error_too_many_operations, position);
        return -1;
    }
    const int g = program.count++;
    program.code[g] = code;
    program.position[g] = position;
    for (std::int32_t& operand : program.operands[g]) {
        operand = -1;
    }
    return g;
}

[[nodiscard]] inline bool append_instruction(CompiledProgram& program, std::int32_t code,
                                             std::int32_t position, std::int32_t left,
                                             std::int32_t right) {
    const int g = append_instruction(program, code, position);
    if (g < 0) {
        return false;
    }
    program.operands[g][0] = left;
    program.operands[g][1] = right;
    return true;
}

}  // namespace numora
