// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/operations.h"
#include "engine/token_list.h"
#include "engine/trig_mode.h"

namespace numora {

inline constexpr int instruction_capacity = 256;

// An instruction's code folded onto a small range for the runner's jump table: the operators
// keep theirs (1..9), the built-in functions token_cos..token_last_function follow from 11, any
// other code is 0.
[[nodiscard]] constexpr std::int32_t run_kind(std::int32_t code) {
    if (code >= op_add && code <= op_negate) {
        return code;
    }
    return code >= token_cos && code <= token_last_function ? code - (token_cos - 11) : 0;
}

// Where a run keeps its values: the list's slots, in which the values and iteration variables
// stay where compiling put them, then the result of each instruction g in slot token_capacity + g.
inline constexpr int work_capacity = token_capacity + instruction_capacity;

// Instruction g as the runners read it, decoded when compiling: its run_kind and the work slots
// of its first two operands (right repeats left for one operand).
struct RunStep {
    std::int32_t kind;
    std::int32_t left;
    std::int32_t right;
};

// The kinds of the steps of a run over real parts alone beyond the run_kinds: a power whose
// exponent is written as 2 or as a whole number from 3 to largest_exact_power (real_branches.h),
// and a product or quotient of a and b fused with the sum or difference that is its only reader,
// whose other term is c.
inline constexpr std::int32_t real_square = 40;          // a^2
inline constexpr std::int32_t real_whole_power = 41;     // a^b, b whole
inline constexpr std::int32_t real_product_plus = 42;    // a*b + c
inline constexpr std::int32_t real_plus_product = 43;    // c + a*b
inline constexpr std::int32_t real_product_minus = 44;   // a*b - c
inline constexpr std::int32_t real_minus_product = 45;   // c - a*b
inline constexpr std::int32_t real_quotient_plus = 46;   // a/b + c
inline constexpr std::int32_t real_plus_quotient = 47;   // c + a/b
inline constexpr std::int32_t real_quotient_minus = 48;  // a/b - c
inline constexpr std::int32_t real_minus_quotient = 49;  // c - a/b
inline constexpr std::int32_t real_kind_count = 50;
static_assert(run_kind(token_last_function) < real_square, "the real kinds come after the others");

// One step of a run over real parts alone: an instruction, or a product or quotient together with
// the sum or difference that is its only reader, in the sum's place, keeping both roundings. Step k
// writes its result into work slot token_capacity + k.
struct RealStep {
    std::int32_t kind;  // a run_kind or a real kind
    std::int32_t left;  // the work slots of a, b and c (c repeats a where there is none)
    std::int32_t right;
    std::int32_t third;
};

// Instructions compiled from one TokenList. Each instruction writes its result into a work slot
// of its own, so the values of the list are copied into the work area once, when compiling, and
// a run loads nothing but the iteration variables. Run it as often as needed.
//
// While every value has a zero imaginary part and every instruction takes its shortcut for real
// operands, a run needs only the real parts (real_work); the imaginary zeros that +, - and
// negation leave are then known when compiling (real_result_im).
struct CompiledProgram {
    std::int32_t code[instruction_capacity];  // op_add..op_negate or token_cos..token_last_function
    // The operands' slots of the list while compiling, their work slots afterwards; -1 after
    // the last.
    std::int32_t operands[instruction_capacity][max_operands];
    // Of the operator or function token; position[0] is where errors about the expression as
    // a whole point (meaningless when count is 0).
    std::int32_t position[instruction_capacity];
    ComplexValue work[work_capacity];
    double real_work[work_capacity];
    std::int32_t count;
    bool real_values;       // every value token has a zero imaginary part
    double real_result_im;  // the result's imaginary part in a real run, variables at +0i

    // The iteration variables a run loads from iteration_values: each one's work slot (one for
    // all its tokens) and entry.
    std::int32_t variable_slots[iteration_name_slots];
    std::int32_t variable_entries[iteration_name_slots];
    std::int32_t variable_count;
    std::int32_t operand_count[instruction_capacity];  // operands of instruction g
    std::int32_t result_slot;                          // work slot of the expression's value
    RunStep steps[instruction_capacity];               // what the runners read of instruction g
    // The run over real parts alone, fewer steps than instructions where products are fused,
    // and the work slot of its result.
    RealStep real_steps[instruction_capacity];
    std::int32_t real_step_count;
    std::int32_t real_result_slot;
    std::int32_t real_readers[instruction_capacity];  // the readers of each real step's result
    TrigMode trig_mode;                               // the mode every run computes in
};

// Evaluates main_tokens in the trig mode: hands every iteration-function call to
// evaluate_iteration_function, rejects iteration variables outside them (2401), compiles and
// runs. Returns true with the value, or false with EngineError set; main_tokens is then partly
// unlinked.
[[nodiscard]] bool evaluate_tokens(TrigMode mode, double& re, double& im);

// Compiles a freshly lexed list (any TokenList, e.g. one of an iteration function or of the
// nonlinear solver) into `program`, whose runs compute in the trig mode, unlinking tokens until
// one remains. Returns true, or false with EngineError set: 2005 to 2009, 2013 to 2016, 2018 to
// 2021, 2102 to 2109, 2123, 2124, 2201, 2202. Iteration variables (400..419) are accepted wherever
// a value is.
[[nodiscard]] bool compile_expression(TokenList& list, TrigMode mode, CompiledProgram& program);

// Runs a compiled program, with iteration variables 400..409 taken from iteration_values; the
// list's values are the ones it held when compiled. Can be called again and again; allocates
// nothing. Returns true with the value, or false with EngineError set at the failing instruction's
// position (2109 for an unknown code).
[[nodiscard]] bool run_program(CompiledProgram& program, double& re, double& im);

// Runs a compiled program at `count` points, iteration variable `entry` taking each of them in
// turn and the others their values in iteration_values: each instruction runs over many points
// at once, with the same operations, so values[k] holds bit for bit what run_program gives at
// points[k]. Returns true with all values; or false with the EngineError that running the points
// one after the other leaves, at the first point that fails (values before it are filled).
[[nodiscard]] bool run_program_batch(CompiledProgram& program, int entry,
                                     const ComplexValue* points, int count, ComplexValue* values);

// The steps of compile_expression, for its tests.

// Fills program.real_steps from its compiled instructions: powers with a written exponent of 2
// or a whole number up to largest_exact_power get their kinds, and every product or quotient
// whose only reader is a sum or difference is fused into it.
void plan_real_run(CompiledProgram& program);

// Compiles the operators of the parenthesis-free stretch lo..hi: ^ and ** right to left, then
// * and / left to right, then + and - (signs at the start of the stretch or after a comma).
[[nodiscard]] bool Simplify(TokenList& list, std::int32_t lo, std::int32_t hi,
                            CompiledProgram& program);
// Unlinks slot s, moving lo or hi on when s was a bound (2201 when s is both, or negative).
[[nodiscard]] bool Squish1(TokenList& list, std::int32_t s, std::int32_t& lo, std::int32_t& hi);
// Unlinks the two-operand operator t and its right operand; t becomes the left operand, which
// holds the result (2202 when t is a bound or negative).
[[nodiscard]] bool Squish2(TokenList& list, std::int32_t& t, std::int32_t lo, std::int32_t& hi);
// 1 when the operand is a value or an iteration variable, else 2020 at the operator.
[[nodiscard]] bool check_operand(const TokenList& list, std::int32_t operand,
                                 std::int32_t operator_slot);
// Checks the argument pattern of a built-in function call whose arguments are compiled, then
// unlinks the function token, the commas and every argument but the first; function_slot
// becomes the first argument, which receives the call's value. Codes 2102 to 2109.
[[nodiscard]] bool bind_function_arguments(TokenList& list, std::int32_t& function_slot,
                                           std::int32_t lo, std::int32_t hi);

}  // namespace numora
