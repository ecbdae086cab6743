// SPDX-License-Identifier: MIT
#pragma once

#include "platform/platform.h"

namespace numora {

// What the windows of the systems of equations (the chooser, the linear input and results
// windows, the nonlinear window) ask of the window around them beyond its controls. Each
// opening call returns when the window it opened has closed.
class SystemWindowHost {
  public:
    virtual ~SystemWindowHost() = default;

    // The owner of message boxes and the window the progress window centres on.
    [[nodiscard]] virtual WindowId window_id() const = 0;
    // Ends the window with the code.
    virtual void close_window(int code) = 0;
    virtual void open_help_topic(int topic) = 0;
    // The answer format dialog with its "Small Font" box disabled.
    virtual void open_answer_format() = 0;
    // The Debug view for the text, when the last input failed.
    virtual void show_debug_view(const char* text) = 0;
    // The input windows for n unknowns, over the main window.
    virtual void open_linear_input(int n) = 0;
    virtual void open_nonlinear_input(int n) = 0;
};

}  // namespace numora
