// SPDX-License-Identifier: MIT
#include "ui/toolkit/fixed_font.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>

namespace numora {
namespace {

// Finds a font in which the printable ASCII characters share one width. fixed_font starts from the
// system's fixed font, and monospaced_font keeps it if has_one_advance confirms it by measuring,
// else searches the installed families.
QFont at_size(QFont font, int points) {
    font.setPointSize(points);
    font.setKerning(false);
    return font;
}

}  // namespace

bool has_one_advance(const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal advance = metrics.horizontalAdvance(QLatin1Char(' '));
    for (char c = ' '; c <= '~'; ++c) {
        const QLatin1Char character(c);
        // A character the font lacks would be drawn from another font, whose width may differ.
        if (!metrics.inFont(character) || metrics.horizontalAdvance(character) != advance) {
            return false;
        }
    }
    return advance > 0;
}

QFont monospaced_font(const QFont& preferred, int points) {
    const QFont font = at_size(preferred, points);
    if (has_one_advance(font)) {
        return font;
    }
    for (const QString& family : QFontDatabase::families()) {
        // The family's own flag only narrows the search; the measurement decides.
        if (!QFontDatabase::isFixedPitch(family)) {
            continue;
        }
        const QFont other = at_size(QFont(family), points);
        if (has_one_advance(other)) {
            return other;
        }
    }
    // When no family passes, the preferred font serves even with uneven widths.
    return font;
}

QFont fixed_font(int points) {
    // Kept for the whole run, so the search happens once for each size.
    static QHash<int, QFont> chosen;
    const auto found = chosen.constFind(points);
    if (found != chosen.constEnd()) {
        return *found;
    }
    return *chosen.insert(
        points, monospaced_font(QFontDatabase::systemFont(QFontDatabase::FixedFont), points));
}

}  // namespace numora
