// SPDX-License-Identifier: MIT
// One compiled program over many points: each step runs over a chunk of points before the next
// one, so that its decoding is paid once per batch instead of once per point. As in
// run_program, a chunk of real points first runs over real parts alone, with the program's real
// steps; a chunk that cannot runs every instruction's shortcut and, where it has none, the long
// way.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/batch_plan.h"
#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/run_steps.h"

namespace numora {
namespace {

using batch_plan::Operand;
using batch_plan::real_chunk_capacity;

constexpr int complex_chunk_capacity = 64;

// The values of one chunk in both runs: the batched variable's and every step's results.
struct ChunkWork {
    batch_plan::RealRows real;
    ComplexValue variable[complex_chunk_capacity];
    ComplexValue results[instruction_capacity][complex_chunk_capacity];
};

ChunkWork chunk;

// The run over real parts alone of the n points of a chunk, as planned: false when a point has
// an imaginary part other than +0 or a step takes no shortcut at some point.
[[nodiscard]] bool run_real(const batch_plan::RealPlan& plan, const ComplexValue* points, int n,
                            ComplexValue* values, double result_im) {
    std::uint64_t imaginary_bits = 0;
    for (int i = 0; i < n; ++i) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &points[i].im, sizeof bits);
        imaginary_bits |= bits;
        chunk.real.variable[i] = points[i].re;
    }
    if (imaginary_bits != 0) {
        return false;
    }
    for (int k = 0; k < plan.count; ++k) {
        const batch_plan::PlannedStep& step = plan.steps[k];
        if (step.loop == nullptr) {
            continue;
        }
        if (step.links > 0) {
            const auto chain = step.a_stride == 0 ? batch_loops::horner<0> : batch_loops::horner<1>;
            chain(step.a, step.b, &plan.terms[k], step.links + 1,
                  chunk.real.results[k + step.links], n);
            k += step.links;
        } else if (!step.loop(step.a, step.b, step.c, chunk.real.results[k], n)) {
            return false;
        }
    }
    for (int i = 0; i < n; ++i) {
        values[i] = {plan.result.at(i), result_im};
    }
    return true;
}

// The run of every instruction's shortcut, and where it has none the long way, over the n points
// of a chunk.
class ComplexChunk {
  public:
    ComplexChunk(CompiledProgram& program, std::int32_t variable_slot)
        : program_(program), variable_slot_(variable_slot) {}

    // Returns false at the first failure of an instruction at a point, with what is left in the
    // error state unspecified.
    [[nodiscard]] bool run(const ComplexValue* points, int n, ComplexValue* values) const {
        std::copy(points, points + n, chunk.variable);
        const bool real_line = engine.complex_mode == 0;
        const TrigMode mode = program_.trig_mode;
        for (std::int32_t g = 0; g < program_.count; ++g) {
            const RunStep step = program_.steps[g];
            const Operand<ComplexValue> left = operand(step.left);
            const Operand<ComplexValue> right = operand(step.right);
            ComplexValue* const out = chunk.results[g];
            for (int i = 0; i < n; ++i) {
                const ComplexValue a = left.at(i);
                const ComplexValue b = right.at(i);
                if (!run_steps::take_shortcut(step.kind, mode, a.re, a.im, b.re, b.im, real_line,
                                              out[i].re, out[i].im) &&
                    !run_long_way(g, i)) {
                    return false;
                }
            }
        }
        const Operand<ComplexValue> result = operand(program_.result_slot);
        for (int i = 0; i < n; ++i) {
            values[i] = result.at(i);
        }
        return true;
    }

  private:
    [[nodiscard]] Operand<ComplexValue> operand(std::int32_t slot) const {
        if (slot >= token_capacity) {
            return {chunk.results[slot - token_capacity], 1};
        }
        if (slot == variable_slot_) {
            return {chunk.variable, 1};
        }
        return {&program_.work[slot], 0};
    }

    [[nodiscard, gnu::noinline]] bool run_long_way(std::int32_t g, int i) const {
        double arguments_re[max_operands];
        double arguments_im[max_operands];
        for (std::int32_t k = 0; k < program_.operand_count[g]; ++k) {
            const ComplexValue& argument = operand(program_.operands[g][k]).at(i);
            arguments_re[k] = argument.re;
            arguments_im[k] = argument.im;
        }
        return run_steps::run_long_way(program_, g, arguments_re, arguments_im,
                                       chunk.results[g][i]);
    }

    CompiledProgram& program_;
    std::int32_t variable_slot_;
};

// Loads the iteration variables other than `entry` for the whole batch, and returns the work
// slot of `entry` (-1 when the program does not read it). `real` tells whether they all have
// the imaginary part +0, as a run over real parts alone needs.
std::int32_t load_variables(CompiledProgram& program, int entry, bool& real) {
    std::int32_t slot = -1;
    real = true;
    for (std::int32_t k = 0; k < program.variable_count; ++k) {
        const std::int32_t s = program.variable_slots[k];
        if (program.variable_entries[k] == entry) {
            slot = s;
            continue;
        }
        program.work[s] = iteration_values[program.variable_entries[k]];
        program.real_work[s] = program.work[s].re;
        real = real && run_steps::is_plus_zero(program.work[s].im);
    }
    return slot;
}

// Runs the points one at a time, as the batch must equal; stops at the first that fails, which
// leaves its error.
bool run_one_at_a_time(CompiledProgram& program, int entry, const ComplexValue* points, int n,
                       ComplexValue* values) {
    const ComplexValue kept = iteration_values[entry];
    bool all_run = true;
    for (int i = 0; i < n && all_run; ++i) {
        iteration_values[entry] = points[i];
        all_run = run_program(program, values[i].re, values[i].im);
    }
    iteration_values[entry] = kept;
    return all_run;
}

}  // namespace

bool run_program_batch(CompiledProgram& program, int entry, const ComplexValue* points, int count,
                       ComplexValue* values) {
    bool real = false;
    const std::int32_t variable_slot = load_variables(program, entry, real);
    real = real && engine.complex_mode == 0 && program.real_values;
    const batch_plan::RealPlan* plan =
        real ? &batch_plan::plan_real_steps(program, variable_slot, chunk.real) : nullptr;
    real = real && plan->possible;
    const ComplexChunk complex_chunk(program, variable_slot);
    const EngineError before = engine.error;
    for (int start = 0; start < count; start += real_chunk_capacity) {
        const int n = std::min(real_chunk_capacity, count - start);
        if (real && run_real(*plan, points + start, n, values + start, program.real_result_im)) {
            continue;
        }
        for (int first = start; first < start + n; first += complex_chunk_capacity) {
            const int m = std::min(complex_chunk_capacity, start + n - first);
            if (!complex_chunk.run(points + first, m, values + first)) {
                // The error the first failing point leaves, as if no other had run.
                engine.error = before;
                return run_one_at_a_time(program, entry, points + first, m, values + first);
            }
        }
    }
    return true;
}

}  // namespace numora
