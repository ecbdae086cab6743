#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace numora {

// Opens the progress-and-cancel window for the length of one computation and closes it
// when destroyed, whichever way the computation ends.
class ProgressWindow {
  public:
    ProgressWindow(std::int32_t caption_id, WindowId centre_on) {
        platform().open_progress_window(caption_id, centre_on);
    }
    ~ProgressWindow() { platform().close_progress_window(); }
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    void set_position(int percent) { platform().set_progress_position(percent); }
    [[nodiscard]] bool cancel_requested() { return platform().progress_cancel_requested(); }
};

}  // namespace numora
