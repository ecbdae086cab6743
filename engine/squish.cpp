// SPDX-License-Identifier: MIT
// Unlinking tokens that the compiler has consumed.
#include "engine/engine_state.h"
#include "engine/evaluator.h"

namespace numora {
namespace {

// Falls back to the first remaining token, or -1 for an empty list, when the slot itself is no
// valid index.
std::int32_t position_of(const TokenList& list, std::int32_t slot) {
    if (slot >= 0) {
        return list.position[slot];
    }
    return list.first >= 0 ? list.position[list.first] : -1;
}

}  // namespace

// Unlinks s alone and moves a bound that stood on it to the neighbour. The only token of a range
// is refused, as no range would remain.
bool Squish1(TokenList& list, std::int32_t s, std::int32_t& lo, std::int32_t& hi) {
    if (s < 0 || (s == lo && s == hi)) {
        raise_error(error_squish1_logic, position_of(list, s));
        return false;
    }
    const std::int32_t before = list.prev[s];
    const std::int32_t after = list.next[s];
    if (before >= 0) {
        list.next[before] = after;
    } else {
        list.first = after;
    }
    if (after >= 0) {
        list.prev[after] = before;
    } else {
        list.last = before;
    }
    if (s == lo) {
        lo = after;
    }
    if (s == hi) {
        hi = before;
    }
    return true;
}

// Drops operator t and its right operand. The left one stays to hold the result, so lo needs no
// change; an operator on either bound would lack an operand inside the range.
bool Squish2(TokenList& list, std::int32_t& t, std::int32_t lo, std::int32_t& hi) {
    if (t < 0 || t == lo || t == hi || list.prev[t] < 0 || list.next[t] < 0) {
        raise_error(error_squish2_logic, position_of(list, t));
        return false;
    }
    const std::int32_t left = list.prev[t];
    const std::int32_t right = list.next[t];
    if (right == list.last) {
        list.last = left;
        list.next[left] = -1;
        hi = left;
    } else {
        // hi stays put even if right was hi. In (2+3) the stretch is 1 to 3; afterwards slot 1
        // links to 4, which is above 3 and ends the walk.
        const std::int32_t after = list.next[right];
        list.next[left] = after;
        list.prev[after] = left;
    }
    t = left;
    return true;
}

// The error points at the operator, because the operand may be -1 and have no position.
bool check_operand(const TokenList& list, std::int32_t operand, std::int32_t operator_slot) {
    if (operand >= 0 && is_operand(list.type[operand])) {
        return true;
    }
    raise_error(error_operator_lacks_value, list.position[operator_slot]);
    return false;
}

}  // namespace numora
