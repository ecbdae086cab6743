// SPDX-License-Identifier: MIT
#include "tests/ui/ui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <cstring>

#include "solvers/linear_system_cells.h"
#include "solvers/nonlinear_system_texts.h"

namespace numora::testing {

// Lets a test act on modal windows that block the code which opened them, and supplies font
// checks, sample texts and screenshots. A timer looks every 5 ms for a visible modal window other
// than the one present at the call and runs the action on it once. The two helpers built on this
// close a window of the wrong kind, so the blocked caller can return. They must be called before
// the code that opens the window.
QObject* when_modal_opens(std::function<void(QWidget*)> act) {
    // Watched by QPointer: a window opened later may stand at the address of one since deleted.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, before, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != before && modal->isVisible()) {
            // Stopped before the action runs, since the action may start an event loop of its own,
            // in which the timer would fire again.
            poll->stop();
            poll->deleteLater();
            act(modal);
        }
    });
    poll->start(5);
    return poll;
}

void click_in_next_modal(int id) {
    when_modal_opens([id](QWidget* modal) {
        auto* dialog = qobject_cast<TemplateDialog*>(modal);
        if (dialog != nullptr) {
            if (auto* button = qobject_cast<QAbstractButton*>(dialog->control(id))) {
                button->click();
                return;
            }
        }
        // Reached for another kind of window and for a dialog without such a button.
        modal->close();
    });
}

QObject* accept_next_message_box(std::function<void(const QString&)> seen) {
    return when_modal_opens([seen = std::move(seen)](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (seen) {
                seen(box->text());
            }
            box->accept();
        } else {
            modal->close();
        }
    });
}

bool one_advance(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    qreal advance = 0;
    QString shown;
    for (const QChar character : text) {
        if (character == QLatin1Char('\r') || character == QLatin1Char('\n') ||
            character == QLatin1Char('\t')) {
            continue;
        }
        const qreal width = metrics.horizontalAdvance(character);
        // An advance of 0 means no character has been measured yet, so the first one sets the
        // width the others must equal exactly.
        if (width <= 0 || (advance > 0 && width != advance)) {
            return false;
        }
        advance = width;
        shown += character;
    }
    // Measuring the text as a whole catches kerning and ligatures that single characters do not
    // show: 95 characters of 8 pixels must come to 760. An empty text passes.
    return metrics.horizontalAdvance(shown) == shown.size() * advance;
}

QString printable_ascii() {
    QString characters;
    for (char c = ' '; c <= '~'; ++c) {
        characters += QLatin1Char(c);
    }
    return characters;
}

void store_text(char* slot, const QString& text) {
    const QByteArray bytes = text.toLatin1();
    // The extra byte is the terminating zero, so the slot needs room for the text's length plus
    // one.
    std::memcpy(slot, bytes.constData(), static_cast<std::size_t>(bytes.size()) + 1);
}

void store_system_texts() {
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 6; ++column) {
            // Row 0 reads 4.5, -2, -3, -4, -5, -6.
            store_text(linear_system_cells.a[row][column],
                       row == column ? QStringLiteral("%1.5").arg(row + 4)
                                     : QStringLiteral("-%1").arg(column + 1));
        }
        store_text(linear_system_cells.b[row], QStringLiteral("cos(%1)*100").arg(row * 15));
        NonlinearSystemRow& stored = nonlinear_system_texts.rows[row];
        // Both places marked %1 take the first argument, so row 2 becomes "u3^3 + 4*u3 - 30".
        store_text(
            stored.equation,
            QStringLiteral("u%1^3 + %2*u%1 - %3").arg(row + 1).arg(row + 2).arg((row + 1) * 10));
        store_text(stored.unknown_name, QStringLiteral("u%1").arg(row + 1));
        store_text(stored.guess, QStringLiteral("%1").arg(row + 3));
    }
}

void save_screenshot(QWidget& window, const QString& name) {
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    const QString file =
        QStringLiteral(NUMORA_SCREENSHOT_FOLDER "/scale-%1/%2.png").arg(scale, name);
    // The name may bring folders of its own, and saving does not create them.
    QDir().mkpath(QFileInfo(file).absolutePath());
    window.grab().save(file);
}

}  // namespace numora::testing
