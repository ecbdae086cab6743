// SPDX-License-Identifier: MIT
#pragma once

// The plan of run_program_batch's run over real parts alone: for each real step of a program,
// the loop of batch_loops.h that runs it over a chunk and where its operands are, made once for
// a program, its values and its batched variable.

#include <cstdint>

#include "engine/batch_loops.h"
#include "engine/evaluator.h"

namespace numora::batch_plan {

inline constexpr int real_chunk_capacity = 128;

// The values of a work slot over the points of a chunk: one value for all of them (stride 0)
// or one for each (stride 1).
template <typename Value>
struct Operand {
    const Value* values;
    int stride;

    [[nodiscard]] const Value& at(int i) const { return values[i * stride]; }
};

// Where a real run keeps a chunk: the batched variable's values and each step's results.
struct RealRows {
    double variable[real_chunk_capacity];
    double results[instruction_capacity][real_chunk_capacity];
};

// A real step as every chunk of one batch runs it: its loop and where its operands are. A step
// that begins a chain of Horner's scheme runs the `links` steps after it in the same pass.
struct PlannedStep {
    batch_loops::RealLoop loop;
    const double* a;
    const double* b;
    const double* c;
    int a_stride;
    bool horner_link;  // t * x +- c with x varying and c shared
    int links;
};

// The real steps of a batch. A step whose operands all points share has no loop: it is computed
// once, into `shared`, which no run writes but the planning.
struct RealPlan {
    PlannedStep steps[instruction_capacity];
    batch_loops::HornerTerm terms[instruction_capacity];  // of the steps in chains
    double shared[instruction_capacity];
    int count;
    Operand<double> result;
    bool possible;  // false when the run over real parts alone fails at a shared step
};

// The plan of the real steps of `program` for a batch over the variable in work slot
// `variable_slot` (-1 when the program does not read it), its other variables loaded, over the
// rows of `rows`: the plan made last where it is for the same, else a new one.
[[nodiscard]] const RealPlan& plan_real_steps(const CompiledProgram& program,
                                              std::int32_t variable_slot, RealRows& rows);

}  // namespace numora::batch_plan
