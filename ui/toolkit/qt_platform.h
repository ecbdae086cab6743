// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/platform.h"

namespace numora {

class ProgressDialog;

// The desktop program's platform: Qt message boxes, the desktop's alert, the screen's work
// area and the progress-and-cancel window, which disables the window it belongs to while it
// is open and lets the program's events through at every step of the computation.
class QtPlatform final : public Platform {
  public:
    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    void beep() override;
    void show_message_box(WindowId owner, const char* message, const char* caption) override;
    [[noreturn]] void exit_process(int exit_code) override;
    ScreenRect desktop_work_area() override;

    void open_progress_window(std::int32_t caption_id, WindowId centre_on) override;
    void set_progress_position(int percent) override;
    [[nodiscard]] bool progress_cancel_requested() override;
    void close_progress_window() override;

    // For tests: the alerts sounded so far, and the open progress window.
    [[nodiscard]] int beep_count() const { return beeps_; }
    [[nodiscard]] ProgressDialog* progress_dialog() const { return progress_.get(); }

  private:
    int beeps_ = 0;
    std::unique_ptr<ProgressDialog> progress_;
    QPointer<QWidget> progress_owner_;
    QPointer<QWidget> owner_focus_;
};

}  // namespace numora
