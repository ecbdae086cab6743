// SPDX-License-Identifier: MIT
#include "ui/logic/main_window_state.h"

namespace numora {

// Holds the main window's one shared state and resets it to defaults.
MainWindowState main_window_state;

void reset_main_window_state() {
    main_window_state = MainWindowState{};
}

}  // namespace numora
