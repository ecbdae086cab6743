// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>

#include "tests/ui/test_installation.h"
#include "ui/toolkit/template_dialog.h"

namespace numora::testing {

// Runs `act` on the next modal window to come up, from the event loop the window runs. The
// watch ends with it, or when the returned object is deleted.
QObject* when_modal_opens(std::function<void(QWidget*)> act);
// Presses a button of the dialog that is modal at that moment, by its number.
void click_in_next_modal(int id);
// Accepts the next message box and hands its text to `seen`; deleting the returned object
// stops waiting.
QObject* accept_next_message_box(std::function<void(const QString&)> seen = nullptr);

// The widget of a control, cast; fails the test when the dialog has no such control.
template <class Widget>
Widget* control_of(const TemplateDialog& dialog, int id) {
    return qobject_cast<Widget*>(dialog.control(id));
}

// Whether every character of `text` but the line ends and tabs has one and the same advance in
// `font`, and the text is as wide as that many advances: columns and carets line up in it.
bool one_advance(const QFont& font, const QString& text);
// The characters from ' ' to '~', which a typed expression and the answers are made of.
QString printable_ascii();

// Puts a text into a slot of the stored system texts.
void store_text(char* slot, const QString& text);
// The texts of both system windows as people write them, all six rows: numbers and
// expressions in the linear cells, cubic equations in u1 to u6 with their guesses.
void store_system_texts();

// A grab of the window into "<name>.png" under the build folder's screenshots, in a subfolder
// named for the scale factor; the name may hold folders of its own.
void save_screenshot(QWidget& window, const QString& name);

}  // namespace numora::testing
