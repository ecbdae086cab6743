// SPDX-License-Identifier: MIT
// The steps of a run over real parts alone, planned once when compiling.
#include <algorithm>
#include <utility>

#include "engine/evaluator.h"
#include "engine/real_branches.h"

namespace numora {
namespace {

// The instruction whose result slot `slot` is, or -1 for the list's own slots.
[[nodiscard]] std::int32_t instruction_of(std::int32_t slot) {
    return slot >= token_capacity ? slot - token_capacity : -1;
}

// Whether `slot` holds a value written in the line, which no run changes.
[[nodiscard]] bool is_written_value(const CompiledProgram& program, std::int32_t slot) {
    if (slot >= token_capacity) {
        return false;
    }
    for (std::int32_t k = 0; k < program.variable_count; ++k) {
        if (program.variable_slots[k] == slot) {
            return false;
        }
    }
    return true;
}

[[nodiscard]] bool is_power(std::int32_t kind) {
    return kind == run_kind(op_power) || kind == run_kind(token_pow);
}

// A power whose exponent is written as 2 or as a whole number up to largest_exact_power gets
// the kind that needs no test of the exponent.
RealStep power_step(const CompiledProgram& program, RealStep step) {
    if (!is_written_value(program, step.right)) {
        return step;
    }
    const double exponent = program.real_work[step.right];
    if (exponent == 2.0) {
        step.kind = real_square;
    } else if (exponent >= 3.0 && exponent <= largest_exact_power &&
               exponent == static_cast<int>(exponent)) {
        step.kind = real_whole_power;
    }
    return step;
}

// How many instructions read the result of each instruction, the expression's value counting
// as one.
void count_instruction_readers(const CompiledProgram& program, std::int32_t* readers) {
    for (std::int32_t g = 0; g < program.count; ++g) {
        readers[g] = 0;
    }
    for (std::int32_t g = 0; g < program.count; ++g) {
        for (std::int32_t k = 0; k < program.operand_count[g]; ++k) {
            const std::int32_t source = instruction_of(program.operands[g][k]);
            if (source >= 0) {
                ++readers[source];
            }
        }
    }
    const std::int32_t result = instruction_of(program.result_slot);
    if (result >= 0) {
        ++readers[result];
    }
}

// A product, quotient or square (a written exponent 2: a*a, never -0, is a*a + 0) that a sum or
// difference can take in: whether it is a quotient, and its operands.
struct Term {
    int quotient;
    std::int32_t a;
    std::int32_t b;
};

// Whether the result in `slot` is such a term, read by one instruction alone.
[[nodiscard]] bool fusable_term(const CompiledProgram& program, const std::int32_t* readers,
                                std::int32_t slot, Term& term) {
    const std::int32_t g = instruction_of(slot);
    if (g < 0 || readers[g] != 1) {
        return false;
    }
    const RunStep step = program.steps[g];
    if (step.kind == run_kind(op_multiply) || step.kind == run_kind(op_divide)) {
        term = {step.kind == run_kind(op_divide) ? 1 : 0, step.left, step.right};
        return true;
    }
    if (is_power(step.kind) &&
        power_step(program, {step.kind, step.left, step.right, step.left}).kind == real_square) {
        term = {0, step.left, step.left};
        return true;
    }
    return false;
}

// Instruction g as a real step over the list's slots: a sum or difference takes in a term that
// only it reads, its left operand first (marking it fused), and a power its kind.
RealStep planned_step(const CompiledProgram& program, const std::int32_t* readers, std::int32_t g,
                      bool* fused) {
    // By product (0) or quotient (1), sum (0) or difference (1), and the term's side.
    constexpr std::int32_t term_left[2][2] = {{real_product_plus, real_product_minus},
                                              {real_quotient_plus, real_quotient_minus}};
    constexpr std::int32_t term_right[2][2] = {{real_plus_product, real_minus_product},
                                               {real_plus_quotient, real_minus_quotient}};
    const RunStep step = program.steps[g];
    const RealStep real = {step.kind, step.left, step.right, step.left};
    if (is_power(step.kind)) {
        return power_step(program, real);
    }
    const int difference = step.kind == run_kind(op_subtract) ? 1 : 0;
    if (step.kind != run_kind(op_add) && difference == 0) {
        return real;
    }
    Term term = {};
    if (fusable_term(program, readers, step.left, term)) {
        fused[instruction_of(step.left)] = true;
        return {term_left[term.quotient][difference], term.a, term.b, step.right};
    }
    if (fusable_term(program, readers, step.right, term)) {
        fused[instruction_of(step.right)] = true;
        return {term_right[term.quotient][difference], term.a, term.b, step.left};
    }
    return real;
}

// How many steps read the result of each real step, the expression's value counting as one.
void count_real_readers(CompiledProgram& program) {
    std::int32_t* const readers = program.real_readers;
    for (std::int32_t k = 0; k < program.real_step_count; ++k) {
        readers[k] = 0;
    }
    const auto read = [readers](std::int32_t slot) {
        if (slot >= token_capacity) {
            ++readers[slot - token_capacity];
        }
    };
    for (std::int32_t k = 0; k < program.real_step_count; ++k) {
        const RealStep& step = program.real_steps[k];
        read(step.left);
        if (step.right != step.left) {
            read(step.right);
        }
        if (step.third != step.left && step.third != step.right) {
            read(step.third);
        }
    }
    read(program.real_result_slot);
}

// Steps placed one after the other, each after the steps it reads.
struct StepOrder {
    const RealStep* planned;
    std::int32_t depth[instruction_capacity];  // of the longest chain of steps ending in each
    bool placed[instruction_capacity];
    std::int32_t* order;
    std::int32_t count;

    // Places the steps g reads, the one of the longest chain last, then g.
    void place(std::int32_t g) {
        if (placed[g]) {
            return;
        }
        placed[g] = true;
        std::int32_t sources[3];
        const int n = sources_of(planned[g], sources);
        for (int j = 1; j < n; ++j) {  // by depth, the deepest last
            for (int i = j; i > 0 && depth[sources[i - 1]] > depth[sources[i]]; --i) {
                std::swap(sources[i - 1], sources[i]);
            }
        }
        for (int j = 0; j < n; ++j) {
            place(sources[j]);
        }
        order[count++] = g;
    }

    // The distinct instructions among the operands of a step.
    static int sources_of(const RealStep& step, std::int32_t* sources) {
        int n = 0;
        for (const std::int32_t slot : {step.left, step.right, step.third}) {
            const std::int32_t g = instruction_of(slot);
            if (g >= 0 && std::find(sources, sources + n, g) == sources + n) {
                sources[n++] = g;
            }
        }
        return n;
    }
};

// Fills order with the steps that are not fused, each after the steps it reads, and returns their
// count: a step's operand of the longest chain of steps comes just before it, so that chains of
// steps each reading the one before (sums of many terms, nested functions) run in a row.
std::int32_t order_steps(const RealStep* planned, const bool* fused, std::int32_t count,
                         std::int32_t result, std::int32_t* order) {
    StepOrder steps{planned, {}, {}, order, 0};
    for (std::int32_t g = 0; g < count; ++g) {
        std::int32_t sources[3];
        const int n = StepOrder::sources_of(planned[g], sources);
        steps.depth[g] = 1;
        for (int j = 0; j < n; ++j) {
            steps.depth[g] = std::max(steps.depth[g], steps.depth[sources[j]] + 1);
        }
        steps.placed[g] = fused[g];
    }
    if (result >= 0) {
        steps.place(result);
    }
    for (std::int32_t g = 0; g < count; ++g) {
        steps.place(g);
    }
    return steps.count;
}

}  // namespace

void plan_real_run(CompiledProgram& program) {
    const std::int32_t count = program.count;
    std::int32_t readers[instruction_capacity];
    count_instruction_readers(program, readers);
    RealStep planned[instruction_capacity];
    bool fused[instruction_capacity] = {};
    for (std::int32_t g = 0; g < count; ++g) {
        planned[g] = planned_step(program, readers, g, fused);
    }
    // The steps left, in an order where each step's longest operand is the step just before it
    // (which a run keeps in a register), their results numbered anew; a fused term's slot has
    // no reader left.
    std::int32_t order[instruction_capacity];
    const std::int32_t k =
        order_steps(planned, fused, count, instruction_of(program.result_slot), order);
    std::int32_t result_slot[instruction_capacity] = {};
    const auto renumbered = [&result_slot](std::int32_t slot) {
        return slot >= token_capacity ? result_slot[slot - token_capacity] : slot;
    };
    for (std::int32_t j = 0; j < k; ++j) {
        const RealStep step = planned[order[j]];
        program.real_steps[j] = {step.kind, renumbered(step.left), renumbered(step.right),
                                 renumbered(step.third)};
        result_slot[order[j]] = token_capacity + j;
    }
    program.real_step_count = k;
    program.real_result_slot = renumbered(program.result_slot);
    count_real_readers(program);
}

}  // namespace numora
