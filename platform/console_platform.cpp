// SPDX-License-Identifier: MIT
#include "platform/console_platform.h"

#include <cstdio>
#include <cstdlib>

#include "platform/progress_window.h"
#include "resources/string_table.h"

namespace numora {

// Shows messages and a self-overwriting progress line on standard error. Opening resets the last
// percentage, a changed position redraws the line, and closing erases it if one was drawn. The
// caption is kept as a pointer, so its text must stay valid until the window closes.
void ConsolePlatform::show_message_box(WindowId, const char* message, const char* caption) {
    std::fprintf(stderr, "%s: %s\n", caption, message);
}

void ConsolePlatform::exit_process(int exit_code) {
    std::fflush(nullptr);
    std::exit(exit_code);
}

void ConsolePlatform::open_progress_window(std::int32_t caption_id, WindowId) {
    progress_open_ = true;
    // No position in 0..100 equals -1, so even a first 0 is drawn.
    last_percent_ = -1;
    caption_ = string_resource(caption_id);
}

void ConsolePlatform::set_progress_position(int percent) {
    if (!draw_progress_ || !progress_open_ || percent == last_percent_) {
        return;
    }
    last_percent_ = percent;
    char text[16];
    format_progress_percentage(percent, text);
    std::fprintf(stderr, "\r%s %s\033[K", caption_, text);
    std::fflush(stderr);
}

void ConsolePlatform::close_progress_window() {
    if (draw_progress_ && progress_open_ && last_percent_ >= 0) {
        std::fputs("\r\033[K", stderr);  // erase the progress line
        std::fflush(stderr);
    }
    progress_open_ = false;
}

}  // namespace numora
