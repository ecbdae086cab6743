// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

// The busy cursor over every window of the program, shown and restored in pairs.
void show_wait_cursor();
void restore_cursor();

// Runs a modal box with the ordinary arrow even while the busy cursor is shown.
class ArrowCursorWhileModal {
  public:
    ArrowCursorWhileModal();
    ~ArrowCursorWhileModal();
    ArrowCursorWhileModal(const ArrowCursorWhileModal&) = delete;
    ArrowCursorWhileModal& operator=(const ArrowCursorWhileModal&) = delete;

  private:
    bool overridden_ = false;
};

}  // namespace numora
