#pragma once

#include <QWidget>

namespace numora {

// The answer format dialog over the owner; "Small Font" can be changed only when offered
// (the main window offers it). Every change is in the answer format when it returns.
void AnswerFormatDialog(QWidget* owner, bool small_font_offered);

}  // namespace numora
