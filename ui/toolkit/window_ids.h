// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "platform/platform.h"

namespace numora {

// The number the core knows a top-level window by, and back; no_window for none.
[[nodiscard]] WindowId window_id_of(QWidget* window);
[[nodiscard]] QWidget* window_with_id(WindowId id);

// A rectangle as the core measures it: right and bottom just outside.
[[nodiscard]] inline ScreenRect screen_rect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

// The open main window, the owner of boxes that name no other; nullptr while none is open.
void set_main_window(QWidget* window);
[[nodiscard]] QWidget* main_window();

// The window a box or the progress window belongs to: the one named, else the dialog on
// top, the active window or the main window.
[[nodiscard]] QWidget* owner_window(WindowId id);

}  // namespace numora
