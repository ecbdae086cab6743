// SPDX-License-Identifier: MIT
#include "plot/shared_progress_window.h"

#include <cstdlib>

namespace numora {

SharedProgressWindow::SharedProgressWindow(std::int32_t caption_id, WindowId centre_on)
    : window_(caption_id, centre_on), previous_(install_platform(*this)) {
    window_.set_position(0);
}

SharedProgressWindow::~SharedProgressWindow() {
    install_platform(previous_);
}

void SharedProgressWindow::exit_process(int exit_code) {
    previous_.exit_process(exit_code);
    std::abort();  // not reached: the previous platform's exit does not return either
}

void SharedProgressWindow::open_progress_window(std::int32_t, WindowId) {
    ++inner_windows_;
}

void SharedProgressWindow::set_progress_position(int percent) {
    // An inner computation's position is of its own part; the bar keeps the whole's.
    if (inner_windows_ == 0) {
        position_ = percent;
    }
    previous_.set_progress_position(position_);
}

bool SharedProgressWindow::progress_cancel_requested() {
    return previous_.progress_cancel_requested();
}

void SharedProgressWindow::close_progress_window() {
    if (inner_windows_ > 0) {
        --inner_windows_;
    }
}

}  // namespace numora
