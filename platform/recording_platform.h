// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace numora {

// For tests: remembers every message box and progress call, and can be told to press Cancel.
// A fatal exit writes the last message to standard error and ends the process, so tests
// observe it with a death test.
class RecordingPlatform final : public Platform {
  public:
    struct MessageBox {
        WindowId owner;
        std::string message;
        std::string caption;
    };

    void beep() override { ++beeps; }
    void show_message_box(WindowId owner, const char* message, const char* caption) override {
        messages.push_back({owner, message, caption});
    }
    [[noreturn]] void exit_process(int exit_code) override;
    ScreenRect desktop_work_area() override { return desktop; }

    void open_progress_window(std::int32_t caption_id, WindowId centre_on) override;
    void set_progress_position(int percent) override;
    bool progress_cancel_requested() override;
    void close_progress_window() override;

    // Cancel is "pressed" once, answered by the k-th query (1-based); 0 never cancels.
    int cancel_at_query = 0;
    // What the pending events do, where a real progress window lets them run: at every position
    // and every cancel query.
    std::function<void()> on_events;
    ScreenRect desktop{0, 0, 1280, 1024};

    int beeps = 0;
    std::vector<MessageBox> messages;
    std::int32_t progress_caption = 0;
    WindowId progress_owner = no_window;
    int progress_opens = 0;
    int progress_closes = 0;
    int progress_positions_set = 0;
    int first_progress_position = -1;
    int last_progress_position = -1;
    int cancel_queries = 0;
    bool progress_open = false;
};

// Installs a recording platform for the lifetime of the object and restores the previous one.
class ScopedRecordingPlatform {
  public:
    ScopedRecordingPlatform() : previous_(install_platform(recording_)) {}
    ~ScopedRecordingPlatform() { install_platform(previous_); }
    ScopedRecordingPlatform(const ScopedRecordingPlatform&) = delete;
    ScopedRecordingPlatform& operator=(const ScopedRecordingPlatform&) = delete;

    RecordingPlatform* operator->() { return &recording_; }
    RecordingPlatform& operator*() { return recording_; }

  private:
    RecordingPlatform recording_;
    Platform& previous_;
};

}  // namespace numora
