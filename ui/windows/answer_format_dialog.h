// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

#include "storage/preferences.h"

namespace numora {

// The answer format dialog over the owner; "Small Font" can be changed only when offered
// (the main window offers it). Every change is in the preferences when it returns.
void AnswerFormatDialog(QWidget* owner, Preferences& preferences, bool small_font_offered);

}  // namespace numora
