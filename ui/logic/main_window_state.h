// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/answer_evaluation.h"

namespace numora {

// What the main window keeps for the whole run, across its reopenings.
struct MainWindowState {
    // Set when the window closes only to open again in the other layout.
    bool restart_main_window = false;
    // The selected line of the variable list, restored after each refill.
    std::int32_t variable_list_selection = 0;
    // True while a unit category other than "None" converts the answer.
    bool units_active = false;
    // The expression last handed to the engine: the Debug view shows it, and its error
    // positions count its characters. An overlong input does not replace it.
    char engine_input[max_expression_length + 1] = {};
};

extern MainWindowState main_window_state;

// Back to the start-up values (for tests).
void reset_main_window_state();

}  // namespace numora
