// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace numora {

// Whether every printable ASCII character, the characters that the Debug view, its caret line
// and the results windows show, has the font's glyph and one and the same advance, so that
// columns and the caret line up. Qt's fixedPitch() is no help: it is false for some fonts, such
// as Noto Sans Mono, whose ASCII is monospaced all the same.
[[nodiscard]] bool has_one_advance(const QFont& font);

// `preferred` at `points`, without kerning, when it has one advance; otherwise the first fixed
// family of the font database that has. Without any, `preferred` as it is.
[[nodiscard]] QFont monospaced_font(const QFont& preferred, int points);

// The desktop's fixed font at `points`, or the monospaced family that stands in for it; chosen
// once for each size.
[[nodiscard]] QFont fixed_font(int points);

}  // namespace numora
