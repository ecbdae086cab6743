// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "platform/computation.h"
#include "platform/platform.h"
#include "resources/error_codes.h"

namespace numora {

// String-table numbers of the progress-window captions; root's, root_progress_caption, stands in
// the error catalog.
inline constexpr std::int32_t integration_progress_caption = 104;  // integ
inline constexpr std::int32_t nonlinear_progress_caption = 105;    // the nonlinear solver

// Centring on no_window means centring on the program's main window.
inline constexpr WindowId centre_on_main_window = no_window;

// The progress-and-cancel window for the length of one computation: opened when constructed,
// closed by close() or at the latest when destroyed, whichever way the computation ends.
// Positions run from 0 to 100. Callers set position 0 right after opening, then in their loop
// set the position and ask whether Cancel was pressed. Events run inside those two calls, so the
// window holds a ComputationGuard while it is open (see platform/computation.h).
class ProgressWindow {
  public:
    // A caption id of 0 stands for 104, the integration caption.
    ProgressWindow(std::int32_t caption_id, WindowId centre_on) {
        platform().open_progress_window(caption_id == 0 ? integration_progress_caption : caption_id,
                                        centre_on);
    }
    ~ProgressWindow() { close(); }
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    // Lets pending input through, moves the bar; returns the previous position.
    int set_position(int position) {
        const int previous = position_;
        position_ = position;
        if (open_) {
            platform().set_progress_position(position);
        }
        return previous;
    }
    // Lets pending input through; true once for each press of Cancel since the last query, and
    // once after request_computation_cancel.
    [[nodiscard]] bool cancel_requested() {
        if (!open_) {
            return false;
        }
        const bool pressed = platform().progress_cancel_requested();  // events run here
        return take_computation_cancel() || pressed;
    }
    // Closes the window (re-enabling its owner); later calls do nothing.
    void close() {
        if (open_) {
            open_ = false;
            platform().close_progress_window();
            guard_.release();
        }
    }

  private:
    ComputationGuard guard_;
    bool open_ = true;
    int position_ = 0;
};

// The percentage text the window shows for a position: the percentage itself at 100, otherwise
// the percentage mod 100 ("0%", "42%", "100%"; 150 shows "50%"). `text` receives at most 12
// characters and a terminator.
void format_progress_percentage(int position, char (&text)[16]);

}  // namespace numora
