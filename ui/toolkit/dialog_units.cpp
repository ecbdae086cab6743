// SPDX-License-Identifier: MIT
#include "ui/toolkit/dialog_units.h"

#include <QApplication>
#include <QFontMetrics>

#include "ui/toolkit/fixed_font.h"

namespace numora {

// Measures a font once for the conversions from dialog units to pixels, and builds the font that a
// layout asks for.
DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average of the 52 letters, rounded.
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int letters_width = metrics.horizontalAdvance(letters);
    // Dividing by 26 gives twice the average, so adding 1 before halving rounds it: 390 pixels
    // give 15, then 8, for an exact average of 7.5.
    average_width_ = std::max(1, (letters_width / 26 + 1) / 2);
    exact_average_width_ = std::max(1.0, QFontMetricsF(font).horizontalAdvance(letters) / 52);
    height_ = std::max(1, metrics.height());
}

QFont dialog_font(const DialogFont& font) {
    if (font.face == FontFace::fixed) {
        return fixed_font(font.points);
    }
    QFont result = QApplication::font();
    result.setPointSize(font.points);
    return result;
}

}  // namespace numora
