// SPDX-License-Identifier: MIT
#include "engine/real_branches.h"

namespace numora::real_branch_detail {

// On x86, call this only after has_fused_multiply_add() returns true, as whole_power does.
[[NUMORA_FMA_TARGET]] double fused_integer_power(double a, int n) {
    return integer_power<true>(a, n);
}

}  // namespace numora::real_branch_detail
