// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

namespace numora {

// The Debug view of the last failed input: text with a caret under the error position and
// the error's message, in the 8-point layout when small_font is set. Shows nothing and returns
// false when the last input had no error.
bool ShowDebugView(QWidget* owner, const char* text, bool small_font);

}  // namespace numora
