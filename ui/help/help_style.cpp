// SPDX-License-Identifier: MIT
#include "ui/help/help_style.h"

#include <QFontDatabase>

namespace numora::help {
namespace {

// Builds the style sheet of the help pages from a palette alone. help_style_sheet() blends Base
// and Text by fixed shares through mix(), turns the results into "#rrggbb" text with css_color()
// and puts them into one literal. Nothing is kept between calls, so a changed palette takes effect
// only through a new call.
QString css_color(const QColor& color) {
    return color.name(QColor::HexRgb);
}

// Halfway between two colours: a rule or a shade that stands out from the page without
// shouting, whichever way round the palette is.
QColor mix(const QColor& a, const QColor& b, double share_of_b) {
    // Each channel moves in a straight line from a to b. With a white Base and black Text a share
    // of 0.07 gives 0.93, a light grey; with the two swapped it gives 0.07, a dark one.
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * share_of_b),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * share_of_b),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * share_of_b));
}

}  // namespace

QString help_style_sheet(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    const QString fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    const QString shade = css_color(mix(base, text, 0.07));
    const QString rule = css_color(mix(base, text, 0.35));
    const QString muted = css_color(mix(base, text, 0.7));
    // The arguments fill %1 to %5 by position, so their order must follow the numbers; one number
    // may stand in several rules.
    return QStringLiteral(
               "a { color: %1; }"
               "h1 { font-size: x-large; margin-bottom: 6px; }"
               "h2 { font-size: large; margin-top: 18px; margin-bottom: 4px; }"
               "h3 { font-size: medium; margin-top: 12px; margin-bottom: 2px; }"
               "code, pre, kbd { font-family: '%2'; }"
               "code { white-space: pre-wrap; }"
               "pre { background-color: %3; margin-left: 12px; }"
               "kbd { background-color: %3; }"
               "table { border-color: %4; border-style: solid; border-width: 1px;"
               " border-collapse: collapse; margin-top: 4px; margin-bottom: 8px; }"
               "th { background-color: %3; text-align: left; }"
               "td, th { border-color: %4; border-style: solid; border-width: 1px; padding: 3px; }"
               "table.plain, table.plain td { border-style: none; }"
               "td.error code { color: %5; }")
        .arg(css_color(palette.color(QPalette::Link)), fixed, shade, rule, muted);
}

}  // namespace numora::help
