// SPDX-License-Identifier: MIT
// Planning the real steps of a batch: each step's loop and operands, the steps all points share
// computed once, and the chains of Horner's scheme.
#include "engine/batch_plan.h"

#include <cstring>

#include "engine/run_steps.h"

namespace numora::batch_plan {
namespace {

// What a plan was made for: a program at one address and the rows of its chunks, with these real
// steps, these values in the list's work slots (the other variables' among them; the batched
// variable's slot, which the batch does not read, left out) and this batched variable. A batch of
// the same finds the plan made (slope and root's scan hand over a few points at a time).
struct PlanKey {
    const CompiledProgram* program;
    const RealRows* rows;
    std::int32_t variable_slot;
    TrigMode mode;
    std::int32_t step_count;
    std::int32_t result_slot;
    RealStep steps[instruction_capacity];
    double values[token_capacity];

    [[nodiscard]] bool holds(const CompiledProgram& p, std::int32_t slot, const RealRows& r) const {
        return program == &p && rows == &r && variable_slot == slot && mode == p.trig_mode &&
               step_count == p.real_step_count && result_slot == p.real_result_slot &&
               std::memcmp(steps, p.real_steps, sizeof(RealStep) * step_count) == 0 &&
               same_values(p.real_work, 0, slot < 0 ? token_capacity : slot) &&
               (slot < 0 || same_values(p.real_work, slot + 1, token_capacity));
    }

    [[nodiscard]] bool same_values(const double* work, int from, int to) const {
        return std::memcmp(values + from, work + from, sizeof(double) * (to - from)) == 0;
    }

    void take(const CompiledProgram& p, std::int32_t slot, const RealRows& r) {
        program = &p;
        rows = &r;
        variable_slot = slot;
        mode = p.trig_mode;
        step_count = p.real_step_count;
        result_slot = p.real_result_slot;
        std::memcpy(steps, p.real_steps, sizeof(RealStep) * step_count);
        std::memcpy(values, p.real_work, sizeof values);
    }
};

RealPlan plan;
PlanKey key;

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
void plan_horner_chains(const CompiledProgram& program, const RealRows& rows) {
    const std::int32_t* const readers = program.real_readers;
    for (int k = 0; k < plan.count; ++k) {
        if (!plan.steps[k].horner_link) {
            continue;
        }
        int last = k;
        while (last + 1 < plan.count && plan.steps[last + 1].horner_link && readers[last] == 1 &&
               plan.steps[last + 1].a == rows.results[last] &&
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

}  // namespace

const RealPlan& plan_real_steps(const CompiledProgram& program, std::int32_t variable_slot,
                                RealRows& rows) {
    if (key.holds(program, variable_slot, rows)) {
        return plan;
    }
    key.take(program, variable_slot, rows);
    const double* const work = program.real_work;
    const auto operand = [&](std::int32_t slot) -> Operand<double> {
        if (slot == variable_slot) {
            return {rows.variable, 1};
        }
        if (slot >= token_capacity) {
            const int k = slot - token_capacity;
            return plan.steps[k].loop != nullptr ? Operand<double>{rows.results[k], 1}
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
        plan_horner_chains(program, rows);
    }
    return plan;
}

}  // namespace numora::batch_plan
