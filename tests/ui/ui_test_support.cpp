#include "tests/ui/ui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

namespace numora::testing {

QObject* when_modal_opens(std::function<void(QWidget*)> act) {
    // Watched by QPointer: a window opened later may stand at the address of one since deleted.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* poll = new QTimer(QCoreApplication::instance());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, before, act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != before && modal->isVisible()) {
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
        if (width <= 0 || (advance > 0 && width != advance)) {
            return false;
        }
        advance = width;
        shown += character;
    }
    return metrics.horizontalAdvance(shown) == shown.size() * advance;
}

QString printable_ascii() {
    QString characters;
    for (char c = ' '; c <= '~'; ++c) {
        characters += QLatin1Char(c);
    }
    return characters;
}

void save_screenshot(QWidget& window, const char* name) {
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    const QString folder = QStringLiteral(NUMORA_SCREENSHOT_FOLDER "/scale-") + scale;
    QDir().mkpath(folder);
    window.grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

}  // namespace numora::testing
