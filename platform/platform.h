// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace numora {

// An owner window as the core sees it: an opaque number the program's windows hand out.
using WindowId = std::uintptr_t;
inline constexpr WindowId no_window = 0;

struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The only way down from the core to a screen. The desktop program installs its Qt
// implementation at start-up, numora-cli the console one, tests a recording one.
class Platform {
  public:
    virtual ~Platform() = default;

    virtual void beep() = 0;
    // Modal box with the error icon and an OK button.
    virtual void show_message_box(WindowId owner, const char* message, const char* caption) = 0;
    [[noreturn]] virtual void exit_process(int exit_code) = 0;
    virtual ScreenRect desktop_work_area() = 0;

    // The modeless progress-and-cancel window; at most one is open at a time.
    // The caption is a string-table number.
    virtual void open_progress_window(std::int32_t caption_id, WindowId centre_on) = 0;
    virtual void set_progress_position(int percent) = 0;
    // Also lets the window process pending input, so Cancel can be pressed.
    [[nodiscard]] virtual bool progress_cancel_requested() = 0;
    virtual void close_progress_window() = 0;
};

// The installed implementation; the console one until another is installed.
[[nodiscard]] Platform& platform();
// Installs an implementation that outlives its use; returns the previous one.
Platform& install_platform(Platform& implementation);

}  // namespace numora
