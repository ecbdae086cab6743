// SPDX-License-Identifier: MIT
#pragma once

#include <QValidator>

namespace numora {

// Keeps a line edit's text on one line, whatever is pasted, dropped or typed into it: a line
// break (CR LF, CR, LF, or a line or paragraph separator) and a tab or other blank control
// character become one blank each, so that a pasted multi-line text reads as it looked. Every
// text is acceptable once so mended.
class OneLineValidator final : public QValidator {
    Q_OBJECT

  public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override;
};

}  // namespace numora
