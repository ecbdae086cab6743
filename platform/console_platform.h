// SPDX-License-Identifier: MIT
#pragma once

#include "platform/platform.h"

namespace numora {

// For numora-cli: messages go to standard error, a fatal exit ends the process, and the
// progress window is a line on standard error (drawn only when asked to, i.e. on a terminal).
// It never cancels.
class ConsolePlatform final : public Platform {
  public:
    explicit ConsolePlatform(bool draw_progress = false) : draw_progress_(draw_progress) {}

    void beep() override {}
    void show_message_box(WindowId owner, const char* message, const char* caption) override;
    [[noreturn]] void exit_process(int exit_code) override;
    ScreenRect desktop_work_area() override { return {0, 0, 1024, 768}; }

    void open_progress_window(std::int32_t caption_id, WindowId centre_on) override;
    void set_progress_position(int percent) override;
    bool progress_cancel_requested() override { return false; }
    void close_progress_window() override;

  private:
    bool draw_progress_;
    bool progress_open_ = false;
    int last_percent_ = -1;
    const char* caption_ = "";
};

}  // namespace numora
