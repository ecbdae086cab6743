// SPDX-License-Identifier: MIT
#include "platform/computation.h"

#include <utility>

namespace numora {
namespace {

// Guards held now; a nested computation (a progress window inside another) adds one.
int guards = 0;
bool cancel_requested = false;

}  // namespace

ComputationGuard::ComputationGuard() {
    ++guards;
}

void ComputationGuard::release() {
    if (!std::exchange(held_, false)) {
        return;
    }
    if (--guards == 0) {
        // A cancel meant for this computation must not stop the next one.
        cancel_requested = false;
    }
}

bool computation_in_progress() {
    return guards > 0;
}

void request_computation_cancel() {
    if (computation_in_progress()) {
        cancel_requested = true;
    }
}

bool take_computation_cancel() {
    return std::exchange(cancel_requested, false);
}

}  // namespace numora
