// One compiled program over many points: each step runs over a chunk of points before the next
// one, so that its decoding is paid once per batch instead of once per point. As in
// run_program, a chunk of real points first runs over real parts alone, with the program's real
// steps; a chunk that cannot runs every instruction's shortcut and, where it has none, the long
// way.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/batch_loops.h"
#include "engine/engine_state.h"
#include "engine/evaluator.h"
#include "engine/run_steps.h"

namespace numora {
namespace {

constexpr int real_chunk_capacity = 128;
constexpr int complex_chunk_capacity = 64;

// The values of a work slot over the points of a chunk: one value for all of them (stride 0)
// or one for each (stride 1).
template <typename Value>
struct Operand {
    const Value* values;
    int stride;

    [[nodiscard]] const Value& at(int i) const { return values[i * stride]; }
};

// The batched variable's values over one chunk and the results of every step, in both runs.
struct ChunkWork {
    double real_variable[real_chunk_capacity];
    double real_results[instruction_capacity][real_chunk_capacity];
    ComplexValue variable[complex_chunk_capacity];
    ComplexValue results[instruction_capacity][complex_chunk_capacity];
};

ChunkWork chunk;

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

// What a plan was made for: a program at one address, with these real steps, these values in
// the list's work slots (the other variables' among them; the batched variable's slot, which
// the batch does not read, left out) and this batched variable. A batch of the same finds the
// plan made (slope and root's scan hand over a few points at a time).
struct PlanKey {
    const CompiledProgram* program;
    std::int32_t variable_slot;
    TrigMode mode;
    std::int32_t step_count;
    std::int32_t result_slot;
    RealStep steps[instruction_capacity];
    double values[token_capacity];

    [[nodiscard]] bool holds(const CompiledProgram& p, std::int32_t slot) const {
        return program == &p && variable_slot == slot && mode == p.trig_mode &&
               step_count == p.real_step_count && result_slot == p.real_result_slot &&
               std::memcmp(steps, p.real_steps, sizeof(RealStep) * step_count) == 0 &&
               same_values(p.real_work, 0, slot < 0 ? token_capacity : slot) &&
               (slot < 0 || same_values(p.real_work, slot + 1, token_capacity));
    }

    [[nodiscard]] bool same_values(const double* work, int from, int to) const {
        return std::memcmp(values + from, work + from, sizeof(double) * (to - from)) == 0;
    }

    void take(const CompiledProgram& p, std::int32_t slot) {
        program = &p;
        variable_slot = slot;
        mode = p.trig_mode;
        step_count = p.real_step_count;
        result_slot = p.real_result_slot;
        std::memcpy(steps, p.real_steps, sizeof(RealStep) * step_count);
        std::memcpy(values, p.real_work, sizeof values);
    }
};

// The real steps of a batch. A step whose operands all points share has no loop: it is computed
// once, into `shared`, which no run writes but the planning.
struct RealPlan {
    PlanKey key;
    PlannedStep steps[instruction_capacity];
    batch_loops::HornerTerm terms[instruction_capacity];  // of the steps in chains
    double shared[instruction_capacity];
    int count;
    Operand<double> result;
    bool possible;  // false when the run over real parts alone fails at a shared step
};

RealPlan plan;

// The loop of a real step over its operands a, b and c: by kind, by their strides and, for
// values all points share, by the value where a branch of the step hangs on it (a power's
// exponent, a fused term of 0).
[[nodiscard]] batch_loops::RealLoop loop_of(const RealStep& step, TrigMode mode, Operand<double> a,
                                            Operand<double> b, Operand<double> c) {
    using namespace batch_loops;
    const int sa = a.stride;
    const int sb = b.stride;
    const double shared_exponent = b.values[0];
    const int strides = 4 * sa + 2 * sb + c.stride;
    const int cleaned = c.stride == 0 && c.values[0] != 0.0 ? 0 : 1;
    const int two = 4 * sa + 2 * sb;  // the kinds of two operands leave c out
    switch (step.kind) {
        case run_kind(op_add):
            return loops<Add>[two];
        case run_kind(op_subtract):
            return loops<Subtract>[two];
        case run_kind(op_negate):
            return negate;
        case run_kind(op_multiply):
            return loops<Multiply>[two];
        case run_kind(op_divide):
            return loops<Divide>[two];
        case real_product_plus:
            return fused_loops<ProductPlus>[cleaned][strides];
        case real_plus_product:
            return fused_loops<PlusProduct>[cleaned][strides];
        case real_product_minus:
            return fused_loops<ProductMinus>[cleaned][strides];
        case real_minus_product:
            return fused_loops<MinusProduct>[cleaned][strides];
        case real_quotient_plus:
            return fused_loops<QuotientPlus>[cleaned][strides];
        case real_plus_quotient:
            return fused_loops<PlusQuotient>[cleaned][strides];
        case real_quotient_minus:
            return fused_loops<QuotientMinus>[cleaned][strides];
        case real_minus_quotient:
            return fused_loops<MinusQuotient>[cleaned][strides];
        case real_square:
            return square;
        case real_whole_power:
        case run_kind(op_power):
        case run_kind(token_pow):
            // An exponent all points share is looked at once: 2 and the whole numbers up to
            // largest_exact_power have loops of their own, as real_power has branches.
            if (sb == 0 && shared_exponent == 2.0) {
                return square;
            }
            if (sb == 0 && shared_exponent >= 3.0 && shared_exponent <= largest_exact_power &&
                shared_exponent == static_cast<int>(shared_exponent)) {
                return whole_powers[real_branch_detail::has_fused_multiply_add() ? 1 : 0]
                                   [static_cast<std::size_t>(shared_exponent)];
            }
            return loops<Power>[two];
        case run_kind(token_atan2):
            return mode == TrigMode::degrees ? loops<Atan2<TrigMode::degrees>>[two]
                                             : loops<Atan2<TrigMode::radians>>[two];
        default:
            return mode == TrigMode::degrees ? functions<TrigMode::degrees>[step.kind]
                                             : functions<TrigMode::radians>[step.kind];
    }
}

// Whether the steps of this kind read c.
[[nodiscard]] bool reads_third(std::int32_t kind) {
    return kind >= real_product_plus && kind <= real_minus_quotient;
}

// Joins the products with a sum or difference of a shared term, t * x + c and t * x - c over one
// varying x, where each t is the result of the step before, read by nothing else: a chain of
// Horner's scheme that runs in one pass.
void plan_horner_chains(const CompiledProgram& program) {
    const std::int32_t* const readers = program.real_readers;
    for (int k = 0; k < plan.count; ++k) {
        if (!plan.steps[k].horner_link) {
            continue;
        }
        int last = k;
        while (last + 1 < plan.count && plan.steps[last + 1].horner_link && readers[last] == 1 &&
               plan.steps[last + 1].a == chunk.real_results[last] &&
               plan.steps[last + 1].b == plan.steps[k].b) {
            ++last;
        }
        if (last == k) {
            continue;
        }
        for (int j = k; j <= last; ++j) {
            const double c = plan.steps[j].c[0];
            plan.terms[j] = {c, program.real_steps[j].kind == real_product_minus, c == 0.0};
        }
        plan.steps[k].links = last - k;
        k = last;
    }
}

// Plans the real steps of `program` for a batch over the variable in work slot `variable_slot`
// (-1 when the program does not read it), the other variables loaded, unless the plan made last
// is for the same.
void plan_real_steps(const CompiledProgram& program, std::int32_t variable_slot) {
    if (plan.key.holds(program, variable_slot)) {
        return;
    }
    plan.key.take(program, variable_slot);
    const double* const work = program.real_work;
    const auto operand = [&](std::int32_t slot) -> Operand<double> {
        if (slot == variable_slot) {
            return {chunk.real_variable, 1};
        }
        if (slot >= token_capacity) {
            const int k = slot - token_capacity;
            return plan.steps[k].loop != nullptr ? Operand<double>{chunk.real_results[k], 1}
                                                 : Operand<double>{&plan.shared[k], 0};
        }
        return {&work[slot], 0};
    };
    plan.possible = true;
    plan.count = program.real_step_count;
    bool any_horner_link = false;
    for (int k = 0; k < plan.count; ++k) {
        const RealStep& step = program.real_steps[k];
        const Operand<double> a = operand(step.left);
        const Operand<double> b = operand(step.right);
        const Operand<double> c = reads_third(step.kind) ? operand(step.third) : a;
        PlannedStep& planned = plan.steps[k];
        if (a.stride == 0 && b.stride == 0 && c.stride == 0) {
            planned = {nullptr, nullptr, nullptr, nullptr, 0, false, 0};
            const double c_value = c.values[0];
            plan.possible &= run_steps::real_step(
                step.kind, program.trig_mode, a.values[0], b.values[0],
                [c_value] { return c_value; }, plan.shared[k]);
            continue;
        }
        const bool horner_link =
            (step.kind == real_product_plus || step.kind == real_product_minus) && b.stride == 1 &&
            c.stride == 0;
        planned = {loop_of(step, program.trig_mode, a, b, c),
                   a.values,
                   b.values,
                   c.values,
                   a.stride,
                   horner_link,
                   0};
        any_horner_link = any_horner_link || horner_link;
    }
    plan.result = operand(program.real_result_slot);
    if (any_horner_link) {
        plan_horner_chains(program);
    }
}

// The run over real parts alone of the n points of a chunk, as planned: false when a point has
// an imaginary part other than +0 or a step takes no shortcut at some point.
[[nodiscard]] bool run_real(const ComplexValue* points, int n, ComplexValue* values,
                            double result_im) {
    std::uint64_t imaginary_bits = 0;
    for (int i = 0; i < n; ++i) {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &points[i].im, sizeof bits);
        imaginary_bits |= bits;
        chunk.real_variable[i] = points[i].re;
    }
    if (imaginary_bits != 0) {
        return false;
    }
    for (int k = 0; k < plan.count; ++k) {
        const PlannedStep& step = plan.steps[k];
        if (step.loop == nullptr) {
            continue;
        }
        if (step.links > 0) {
            const auto chain = step.a_stride == 0 ? batch_loops::horner<0> : batch_loops::horner<1>;
            chain(step.a, step.b, &plan.terms[k], step.links + 1,
                  chunk.real_results[k + step.links], n);
            k += step.links;
        } else if (!step.loop(step.a, step.b, step.c, chunk.real_results[k], n)) {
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
    if (real) {
        plan_real_steps(program, variable_slot);
        real = plan.possible;
    }
    const ComplexChunk complex_chunk(program, variable_slot);
    const EngineError before = engine.error;
    for (int start = 0; start < count; start += real_chunk_capacity) {
        const int n = std::min(real_chunk_capacity, count - start);
        if (real && run_real(points + start, n, values + start, program.real_result_im)) {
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
