// SPDX-License-Identifier: MIT
#include "platform/recording_platform.h"

#include <cstdio>
#include <cstdlib>

namespace numora {

// Turns platform calls into counters and last-seen values that a test can read afterwards.
// Position updates and cancel queries run on_events before counting themselves, so the callback
// sees the state before that call. The fatal exit flushes explicitly because _Exit need not do so,
// and it runs no static destructors.
void RecordingPlatform::exit_process(int exit_code) {
    if (!messages.empty()) {
        std::fprintf(stderr, "%s: %s\n", messages.back().caption.c_str(),
                     messages.back().message.c_str());
    }
    std::fflush(nullptr);
    std::_Exit(exit_code);
}

void RecordingPlatform::open_progress_window(std::int32_t caption_id, WindowId centre_on) {
    progress_caption = caption_id;
    progress_owner = centre_on;
    // Opening resets no counter, so positions and cancel queries are numbered across all windows
    // of one recording.
    ++progress_opens;
    progress_open = true;
}

void RecordingPlatform::set_progress_position(int percent) {
    if (on_events) {
        on_events();
    }
    ++progress_positions_set;
    if (progress_positions_set == 1) {
        first_progress_position = percent;
    }
    last_progress_position = percent;
}

bool RecordingPlatform::progress_cancel_requested() {
    if (on_events) {
        on_events();
    }
    ++cancel_queries;
    // One press of Cancel: the query that reports it also clears it.
    return cancel_at_query > 0 && cancel_queries == cancel_at_query;
}

void RecordingPlatform::close_progress_window() {
    ++progress_closes;
    progress_open = false;
}

}  // namespace numora
