// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QSize>

class QScreen;
class QWidget;

namespace numora {

// What the window manager adds around a window's client area: its frame once known, else that
// of another window of the program, else a title bar's and a border's worth.
[[nodiscard]] QSize frame_extra(const QWidget& window);

// The largest client area the window can have on the screen with its frame inside the
// screen's available geometry.
[[nodiscard]] QSize room_on_screen(const QWidget& window, const QScreen& screen);

// The screen a window opens on: its owner's, else the one under its place, else the primary.
[[nodiscard]] QScreen* screen_of(const QWidget& window);

// Moves the window, frame and all, into the screen's available geometry.
void keep_on_screen(QWidget& window, const QScreen& screen);

// Whether the window, its frame's top-left corner at `corner`, would show its title bar on a
// screen, so that it can be seen and dragged: the title bar's whole height and at least 20
// pixels of its width (all of it, when narrower) within one screen's available geometry.
[[nodiscard]] bool title_bar_visible(const QWidget& window, QPoint corner);

// Moves the window so that its frame's centre is the centre of the screen's available
// geometry, keeping its top-left corner on the screen where the window is larger.
void centre_on_screen(QWidget& window, const QScreen& screen);

// The size a line edit or a multi-line edit needs to show its whole text without scrolling;
// an empty size for other controls.
[[nodiscard]] QSize size_for_whole_text(const QWidget& control);

}  // namespace numora
