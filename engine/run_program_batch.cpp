// One compiled program over many points: each instruction runs over a chunk of points before the
// next one, so that its decoding is paid once per chunk instead of once per point. As in
// run_program, a chunk of real points first runs over real parts alone.
#include <algorithm>

#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/run_steps.h"

namespace numora {
namespace {

constexpr int chunk_capacity = 64;

// The values of a work slot over the points of a chunk: one value for all of them (stride 0)
// or one for each (stride 1).
template <typename Value>
struct Operand {
    const Value* values;
    int stride;

    [[nodiscard]] const Value& at(int i) const { return values[i * stride]; }
};

// The batched variable's values over one chunk, the results of every instruction and the
// program's values.
struct ChunkWork {
    ComplexValue variable[chunk_capacity];
    double real_variable[chunk_capacity];
    ComplexValue results[instruction_capacity][chunk_capacity];
    double real_results[instruction_capacity][chunk_capacity];
    ComplexValue values[chunk_capacity];
};

ChunkWork chunk;

// The real shortcut of one instruction kind at n points: every point is computed, without an
// early exit, so that the arithmetic runs over several points side by side. Returns whether
// every point took the shortcut.
template <int left_stride, int right_stride, typename Shortcut>
[[nodiscard]] bool real_points(const double* left, const double* right, double* out, int n,
                               Shortcut shortcut) {
    double missed = 0.0;  // a double, so that the vectorizer keeps it beside the values
    // A value shared by the points is read once, so the loop need not check that out misses it.
    const double left_value = left[0];
    const double right_value = right[0];
    for (int i = 0; i < n; ++i) {
        bool taken = false;
        out[i] = shortcut(left_stride == 0 ? left_value : left[i],
                          right_stride == 0 ? right_value : right[i], taken);
        missed = taken ? missed : 1.0;
    }
    return missed == 0.0;
}

template <typename Shortcut>
[[nodiscard]] bool real_points(Operand<double> left, Operand<double> right, double* out, int n,
                               Shortcut shortcut) {
    if (left.stride == 1 && right.stride == 1) {
        return real_points<1, 1>(left.values, right.values, out, n, shortcut);
    }
    if (left.stride == 1) {
        return real_points<1, 0>(left.values, right.values, out, n, shortcut);
    }
    if (right.stride == 1) {
        return real_points<0, 1>(left.values, right.values, out, n, shortcut);
    }
    return real_points<0, 0>(left.values, right.values, out, n, shortcut);
}

// The arithmetic kinds read no angles, so their shortcut needs no trig mode.
template <std::int32_t kind>
[[nodiscard]] bool real_points_of(Operand<double> left, Operand<double> right, double* out, int n) {
    return real_points(left, right, out, n, [](double a, double b, bool& taken) {
        return run_steps::real_shortcut(kind, TrigMode::radians, a, b, taken);
    });
}

// The arithmetic kinds get loops of their own; the functions call their real branches point by
// point anyway.
[[nodiscard]] bool run_real_step(std::int32_t kind, TrigMode mode, Operand<double> left,
                                 Operand<double> right, double* out, int n) {
    switch (kind) {
        case run_kind(op_add):
            return real_points_of<run_kind(op_add)>(left, right, out, n);
        case run_kind(op_subtract):
            return real_points_of<run_kind(op_subtract)>(left, right, out, n);
        case run_kind(op_negate):
            return real_points_of<run_kind(op_negate)>(left, right, out, n);
        case run_kind(op_multiply):
            return real_points_of<run_kind(op_multiply)>(left, right, out, n);
        case run_kind(op_divide):
            return real_points_of<run_kind(op_divide)>(left, right, out, n);
        default:
            return real_points(left, right, out, n, [kind, mode](double a, double b, bool& taken) {
                return run_steps::real_shortcut(kind, mode, a, b, taken);
            });
    }
}

class ChunkRunner {
  public:
    ChunkRunner(CompiledProgram& program, std::int32_t variable_slot)
        : program_(program), variable_slot_(variable_slot) {}

    // Runs every instruction over the chunk's n points, over real parts alone when they allow
    // it. Returns false at the first failure of an instruction at a point, with what is left in
    // the error state unspecified.
    [[nodiscard]] bool run(int n) const {
        if (runs_real(n) && run_real(n)) {
            const Operand<double> result = real_operand(program_.result_slot);
            for (int i = 0; i < n; ++i) {
                chunk.values[i] = {result.at(i), program_.real_result_im};
            }
            return true;
        }
        if (!run_complex(n)) {
            return false;
        }
        const Operand<ComplexValue> result = operand(program_.result_slot);
        for (int i = 0; i < n; ++i) {
            chunk.values[i] = result.at(i);
        }
        return true;
    }

    // The program's values at the chunk's points, once run() has succeeded.
    [[nodiscard]] static const ComplexValue* values() { return chunk.values; }

  private:
    [[nodiscard]] bool runs_real(int n) const {
        if (engine.complex_mode != 0 || !program_.real_values) {
            return false;
        }
        for (std::int32_t k = 0; k < program_.variable_count; ++k) {
            const std::int32_t s = program_.variable_slots[k];
            if (s != variable_slot_ && !run_steps::is_plus_zero(program_.work[s].im)) {
                return false;
            }
        }
        for (int i = 0; i < n; ++i) {
            if (!run_steps::is_plus_zero(chunk.variable[i].im)) {
                return false;
            }
            chunk.real_variable[i] = chunk.variable[i].re;
        }
        return true;
    }

    [[nodiscard]] bool run_real(int n) const {
        for (std::int32_t g = 0; g < program_.count; ++g) {
            const RunStep step = program_.steps[g];
            if (!run_real_step(step.kind, program_.trig_mode, real_operand(step.left),
                               real_operand(step.right), chunk.real_results[g], n)) {
                return false;
            }
        }
        return true;
    }

    [[nodiscard]] bool run_complex(int n) const {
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
        return true;
    }

    [[nodiscard]] Operand<ComplexValue> operand(std::int32_t slot) const {
        if (slot >= token_capacity) {
            return {chunk.results[slot - token_capacity], 1};
        }
        if (slot == variable_slot_) {
            return {chunk.variable, 1};
        }
        return {&program_.work[slot], 0};
    }

    [[nodiscard]] Operand<double> real_operand(std::int32_t slot) const {
        if (slot >= token_capacity) {
            return {chunk.real_results[slot - token_capacity], 1};
        }
        if (slot == variable_slot_) {
            return {chunk.real_variable, 1};
        }
        return {&program_.real_work[slot], 0};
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
// slot of `entry` (-1 when the program does not read it).
std::int32_t load_variables(CompiledProgram& program, int entry) {
    std::int32_t slot = -1;
    for (std::int32_t k = 0; k < program.variable_count; ++k) {
        const std::int32_t s = program.variable_slots[k];
        if (program.variable_entries[k] == entry) {
            slot = s;
            continue;
        }
        program.work[s] = iteration_values[program.variable_entries[k]];
        program.real_work[s] = program.work[s].re;
    }
    return slot;
}

// Runs the points of a failed chunk one at a time, to leave the error that the first failing
// one leaves. Returns 0.
bool fail_as_one_at_a_time(CompiledProgram& program, int entry, const ComplexValue* points, int n,
                           ComplexValue* values, EngineError before) {
    engine.error = before;
    const ComplexValue kept = iteration_values[entry];
    for (int i = 0; i < n; ++i) {
        iteration_values[entry] = points[i];
        if (!run_program(program, values[i].re, values[i].im)) {
            break;
        }
    }
    iteration_values[entry] = kept;
    return false;
}

}  // namespace

bool run_program_batch(CompiledProgram& program, int entry, const ComplexValue* points, int count,
                       ComplexValue* values) {
    const ChunkRunner runner(program, load_variables(program, entry));
    const EngineError before = engine.error;
    for (int start = 0; start < count; start += chunk_capacity) {
        const int n = std::min(chunk_capacity, count - start);
        std::copy(points + start, points + start + n, chunk.variable);
        if (!runner.run(n)) {
            return fail_as_one_at_a_time(program, entry, points + start, n, values + start, before);
        }
        std::copy(ChunkRunner::values(), ChunkRunner::values() + n, values + start);
    }
    return true;
}

}  // namespace numora
