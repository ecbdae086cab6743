// SPDX-License-Identifier: MIT
#pragma once

#include "platform/console_platform.h"

namespace numora::cli {

// Ctrl-C at an interactive eval. Once caught, each interrupt is noted by the signal handler
// and taken by the first who asks: a running integ or root through its progress window's
// Cancel, or the line reader, which drops the line being typed. Until then Ctrl-C ends the
// process, as it does for every other use of numora-cli.
void catch_interrupts();

// True once for each interrupt since the last call.
[[nodiscard]] bool take_interrupt();

// numora-cli's platform: the console one, whose progress window is cancelled by an interrupt.
class InterruptiblePlatform final : public Platform {
  public:
    explicit InterruptiblePlatform(bool draw_progress) : console_(draw_progress) {}

    void beep() override { console_.beep(); }
    void show_message_box(WindowId owner, const char* message, const char* caption) override {
        console_.show_message_box(owner, message, caption);
    }
    [[noreturn]] void exit_process(int exit_code) override { console_.exit_process(exit_code); }
    ScreenRect desktop_work_area() override { return console_.desktop_work_area(); }

    void open_progress_window(std::int32_t caption_id, WindowId centre_on) override {
        console_.open_progress_window(caption_id, centre_on);
    }
    void set_progress_position(int percent) override { console_.set_progress_position(percent); }
    bool progress_cancel_requested() override { return take_interrupt(); }
    void close_progress_window() override { console_.close_progress_window(); }

  private:
    ConsolePlatform console_;
};

}  // namespace numora::cli
