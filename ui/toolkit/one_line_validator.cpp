// SPDX-License-Identifier: MIT
#include "ui/toolkit/one_line_validator.h"

namespace numora {
namespace {

// Puts a blank in place of each line break or tab and then accepts the text, whatever it was. CR
// LF counts as one break: its LF is removed first, and the CR becomes the blank.
bool breaks_the_line(QChar c) {
    switch (c.unicode()) {
        case u'\t':
        case u'\n':
        case u'\v':
        case u'\f':
        case u'\r':
        case 0x0085:  // next line
        case 0x2028:  // line separator
        case 0x2029:  // paragraph separator
            return true;
        default:
            return false;
    }
}

}  // namespace

QValidator::State OneLineValidator::validate(QString& input, int& position) const {
    for (qsizetype i = 0; i < input.size(); ++i) {
        if (!breaks_the_line(input[i])) {
            continue;
        }
        if (input[i] == u'\r' && i + 1 < input.size() && input[i + 1] == u'\n') {
            input.remove(i + 1, 1);
            // In "a\r\nb" with the cursor at 3, i is 1: 3 > 2, so the cursor moves to 2 and still
            // stands before the b.
            if (position > i + 1) {
                --position;
            }
        }
        input[i] = u' ';
    }
    return Acceptable;
}

}  // namespace numora
