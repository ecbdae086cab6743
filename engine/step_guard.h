// SPDX-License-Identifier: MIT
#pragma once

#include "engine/engine_state.h"
#include "engine/token_list.h"

namespace numora {

// Counts the steps of one walk over a token list. A correct walk over at most 256 tokens never
// takes more than 256; one that does raises 2019 at the first remaining token.
class StepGuard {
  public:
    explicit StepGuard(const TokenList& list) : list_(list) {}

    // False (with 2019 raised) once the walk has taken more than 256 steps.
    [[nodiscard]] bool step() {
        if (++steps_ <= token_capacity) {
            return true;
        }
        raise_error(error_loop, list_.first >= 0 ? list_.position[list_.first] : -1);
        return false;
    }

  private:
    const TokenList& list_;
    int steps_ = 0;
};

}  // namespace numora
