#pragma once

#include <string>

#include "platform/platform.h"

namespace numora::cli {

// The platform of the solver commands: an error box becomes a remembered message that the
// command prints once, in its own format; the progress window draws nothing and never cancels.
class CapturingPlatform final : public Platform {
  public:
    void beep() override {}
    void show_message_box(WindowId, const char* message, const char*) override {
        last_message = message;
    }
    [[noreturn]] void exit_process(int exit_code) override;
    ScreenRect desktop_work_area() override { return {0, 0, 1024, 768}; }
    void open_progress_window(std::int32_t, WindowId) override {}
    void set_progress_position(int) override {}
    bool progress_cancel_requested() override { return false; }
    void close_progress_window() override {}

    std::string last_message;
};

}  // namespace numora::cli
