#pragma once

#include <QWidget>

namespace numora {

// The Debug view of the last failed input: text with a caret under the error position and
// the error's message, in the layout of the small-font option. Shows nothing and returns
// false when the last input had no error.
bool ShowDebugView(QWidget* owner, const char* text);

}  // namespace numora
