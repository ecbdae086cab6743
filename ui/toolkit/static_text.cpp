// SPDX-License-Identifier: MIT
#include "ui/toolkit/static_text.h"

#include <QEvent>
#include <QFontMetrics>
#include <QTextLayout>

namespace numora {
namespace {

// The lines of the text as they wrap into the room, the last one that fits ending with "…"
// when more would follow; the text itself when it fits whole.
QString wrapped_to_fit(const QString& text, const QFont& font, const QSize& room) {
    const QFontMetrics metrics(font);
    const int line_count = std::max(1, room.height() / std::max(1, metrics.lineSpacing()));
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    int last_start = 0;
    bool cut = false;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(room.width());
        // A line beyond the count proves that text is left over; it is laid out but not kept.
        if (lines.size() == line_count) {
            cut = true;
            break;
        }
        last_start = line.textStart();
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    if (!cut) {
        return text;
    }
    // The last kept line is built again from its start to the end of the text, with line breaks
    // turned into blanks, so that the elision covers all that follows.
    lines.last() =
        metrics.elidedText(text.mid(last_start).simplified(), Qt::ElideRight, room.width());
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

StaticText::StaticText(const QString& text, bool wraps, QWidget* parent)
    : QLabel(text, parent), full_text_(text) {
    setTextFormat(Qt::PlainText);
    setWordWrap(wraps);
    setAccessibleName(full_text_);
}

void StaticText::set_full_text(const QString& text) {
    // Compared with the whole text, since the label's own text may be a shortened form of it.
    if (text != full_text_) {
        full_text_ = text;
        setAccessibleName(full_text_);
        fit();
    }
}

void StaticText::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    fit();
}

void StaticText::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fit();
    }
}

// Shows as much of full_text_ as the contents rectangle holds. It starts from the whole text each
// time, so a label that grows gets back what was cut before.
void StaticText::fit() {
    const QSize room = contentsRect().size();
    const QString shown = wordWrap()
                              ? wrapped_to_fit(full_text_, font(), room)
                              : fontMetrics().elidedText(full_text_, Qt::ElideRight, room.width());
    // Setting a label's text can lead to a new layout and a resize, which calls fit again; an
    // unchanged text stops that.
    if (shown != text()) {
        setText(shown);
    }
    const bool cut = shown != full_text_;
    if (cut) {
        // The label's own tooltip is saved only on the step from whole to cut. On a second cut
        // toolTip() already holds the full text and would overwrite the saved one.
        if (!tip_shows_text_) {
            own_tip_ = toolTip();
            tip_shows_text_ = true;
        }
        setToolTip(full_text_);
    } else if (tip_shows_text_) {
        setToolTip(own_tip_);
        tip_shows_text_ = false;
    }
}

}  // namespace numora
