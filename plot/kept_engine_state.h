// SPDX-License-Identifier: MIT
#pragma once

#include "engine/engine_state.h"
#include "engine/token_list.h"

namespace numora {

// The engine's registers and the iteration variables as they were when this was made, put back
// when it goes. The plot reads and runs expressions beside the main window's evaluations: it
// must leave the error record, the last result and the flags as the last "=" left them.
class KeptEngineState {
  public:
    KeptEngineState() : state_(engine), names_(iteration_names.count) {
        for (int k = 0; k < iteration_name_slots; ++k) {
            values_[k] = iteration_values[k];
        }
    }
    ~KeptEngineState() {
        engine = state_;
        iteration_names.count = names_;
        for (int k = 0; k < iteration_name_slots; ++k) {
            iteration_values[k] = values_[k];
        }
    }
    KeptEngineState(const KeptEngineState&) = delete;
    KeptEngineState& operator=(const KeptEngineState&) = delete;

  private:
    EngineState state_;
    int names_;
    ComplexValue values_[iteration_name_slots];
};

}  // namespace numora
