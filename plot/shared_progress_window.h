// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "platform/progress_window.h"

namespace numora {

// One progress window for a computation made of many that each open their own: while it lives,
// the windows they open are this one. Their positions leave its bar where it is (it shows the
// whole computation's progress, which its owner sets through position()), and their cancel
// queries ask its Cancel, so one press stops the one running and the owner sees it stop. It
// installs itself as the platform in between and puts the previous one back when it goes.
class SharedProgressWindow final : public Platform {
  public:
    SharedProgressWindow(std::int32_t caption_id, WindowId centre_on);
    ~SharedProgressWindow() override;
    SharedProgressWindow(const SharedProgressWindow&) = delete;
    SharedProgressWindow& operator=(const SharedProgressWindow&) = delete;

    // The whole computation's progress, 0 to 100; lets pending input through.
    void set_position(int position) { window_.set_position(position); }
    // Cancel pressed since the last query (here or by a computation inside).
    [[nodiscard]] bool cancel_requested() { return window_.cancel_requested(); }

    void beep() override { previous_.beep(); }
    void show_message_box(WindowId owner, const char* message, const char* caption) override {
        previous_.show_message_box(owner, message, caption);
    }
    [[noreturn]] void exit_process(int exit_code) override;
    ScreenRect desktop_work_area() override { return previous_.desktop_work_area(); }
    void open_progress_window(std::int32_t caption_id, WindowId centre_on) override;
    void set_progress_position(int percent) override;
    [[nodiscard]] bool progress_cancel_requested() override;
    void close_progress_window() override;

  private:
    ProgressWindow window_;  // opened through the previous platform, before this one is in
    Platform& previous_;
    int inner_windows_ = 0;
    int position_ = 0;
};

}  // namespace numora
