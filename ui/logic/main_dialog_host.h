// SPDX-License-Identifier: MIT
#pragma once

#include "platform/platform.h"

namespace numora {

// What the main window's behaviour asks of the window around it beyond its controls: the
// other windows it opens, help, the cursor, and saving. Each opening call returns when the
// window it opened has closed.
class MainDialogHost {
  public:
    virtual ~MainDialogHost() = default;

    [[nodiscard]] virtual WindowId window_id() const = 0;
    [[nodiscard]] virtual ScreenRect window_rect() const = 0;
    virtual void show_wait_cursor(bool shown) = 0;

    // A confirmation by its template number (153 or 154); true when the user chose OK.
    [[nodiscard]] virtual bool confirm(int template_id) = 0;
    // The answer format dialog with its "Small Font" box offered.
    virtual void open_answer_format() = 0;
    // The Debug view for the text, when there is an error to show.
    virtual void show_debug_view(const char* text) = 0;
    virtual void open_about() = 0;
    virtual void open_base_converter() = 0;
    virtual void open_system_chooser() = 0;
    virtual void open_help_topic(int topic) = 0;
    virtual void open_help_contents() = 0;

    // Writes the data files and the preferences now, through the data saver: when the window
    // closes, and when a complex answer has forced radians, which is kept at once.
    virtual void save_data_files() = 0;
    // The data saver's change notice: the history, the variables, the unit choices, the solver
    // texts or a preference changed, and are written within a second, so a crash does not lose
    // them.
    virtual void data_changed() = 0;
    // Ends the window with the cancel result.
    virtual void close_window() = 0;
};

}  // namespace numora
