// SPDX-License-Identifier: MIT
#include "ui/toolkit/history_keys.h"

#include <QComboBox>
#include <QKeyEvent>

namespace numora {

// Filters the combo box's key events and turns plain Up and Down into steps of its current index.
// Index -1 stands for the text typed before the first recall, 0 for the first entry of the list.
// Leaving -1 saves the typed text, and coming back to -1 restores it.
HistoryKeys::HistoryKeys(QComboBox* combo) : QObject(combo), combo_(combo) {
    combo->installEventFilter(this);
}

bool HistoryKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != combo_ || event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrows on the keypad carry KeypadModifier, so it does not count; Alt+Down still reaches the
    // combo box.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    switch (key->key()) {
        case Qt::Key_Up:
            older();
            return true;
        case Qt::Key_Down:
            newer();
            return true;
        default:
            return false;
    }
}

void HistoryKeys::older() {
    const int current = combo_->currentIndex();
    if (current + 1 >= combo_->count()) {
        return;
    }
    if (current < 0) {
        typed_ = combo_->currentText();
    }
    combo_->setCurrentIndex(current + 1);
}

void HistoryKeys::newer() {
    const int current = combo_->currentIndex();
    if (current > 0) {
        combo_->setCurrentIndex(current - 1);
    } else if (current == 0) {
        // Index -1 empties the edit line, so the typed text is put back after it.
        combo_->setCurrentIndex(-1);
        combo_->setEditText(typed_);
    }
}

}  // namespace numora
