// SPDX-License-Identifier: MIT
#include "ui/toolkit/wait_cursor.h"

#include <QCursor>
#include <QGuiApplication>

namespace numora {

// Pushes and pops Qt's stack of override cursors, so a modal box's arrow lies over the busy cursor
// and uncovers it again when popped.
void show_wait_cursor() {
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void restore_cursor() {
    QGuiApplication::restoreOverrideCursor();
}

ArrowCursorWhileModal::ArrowCursorWhileModal()
    : overridden_(QGuiApplication::overrideCursor() != nullptr) {
    if (overridden_) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
    }
}

ArrowCursorWhileModal::~ArrowCursorWhileModal() {
    // Goes by the state found at construction, so it pops only what it pushed.
    if (overridden_) {
        QGuiApplication::restoreOverrideCursor();
    }
}

}  // namespace numora
