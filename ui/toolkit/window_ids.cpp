// SPDX-License-Identifier: MIT
#include "ui/toolkit/window_ids.h"

#include <QApplication>
#include <QPointer>

namespace numora {
namespace {

// Translates between top-level widgets and the numbers the core knows them by, and picks an owner
// for a box. The number is the native window handle, so no table is kept and a lookup walks the
// application's top-level widgets. The main window is the one state shared here; the QPointer
// becomes null by itself when that widget is destroyed.
QPointer<QWidget> open_main_window;

}  // namespace

WindowId window_id_of(QWidget* window) {
    // A control inside a window gives the number of its top-level window, since window() climbs to
    // it first.
    return window != nullptr ? static_cast<WindowId>(window->window()->winId()) : no_window;
}

QWidget* window_with_id(WindowId id) {
    if (id == no_window) {
        return nullptr;
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        // internalWinId, unlike winId, creates no native handle for a widget without one, so the
        // search leaves such windows as they are.
        if (static_cast<WindowId>(window->internalWinId()) == id) {
            return window;
        }
    }
    return nullptr;
}

void set_main_window(QWidget* window) {
    open_main_window = window;
}

QWidget* main_window() {
    return open_main_window.data();
}

QWidget* owner_window(WindowId id) {
    if (QWidget* named = window_with_id(id)) {
        return named;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    return main_window();
}

}  // namespace numora
