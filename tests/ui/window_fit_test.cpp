// SPDX-License-Identifier: MIT
// Every window on the screen at any scale and screen size, its labels whole: sized down with its
// controls scrolled where the screen is too small; the results and the nonlinear window as large as
// their texts need and resizable, their boxes growing.

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <functional>

#include "solvers/linear_system_cells.h"
#include "solvers/nonlinear_system_texts.h"
#include "storage/preferences.h"
#include "tests/ui/every_window.h"
#include "tests/ui/ui_test_support.h"
#include "ui/layouts/linear_system_dialogs.h"
#include "ui/layouts/nonlinear_dialog.h"
#include "ui/toolkit/dialog_units.h"
#include "ui/toolkit/qt_platform.h"
#include "ui/toolkit/static_text.h"
#include "ui/toolkit/window_fit.h"
#include "ui/windows/linear_input_dialog.h"
#include "ui/windows/nonlinear_dialog.h"

namespace numora::testing {
namespace {

QSize layout_size(const TemplateDialog& dialog) {
    const DialogUnits units(dialog.font());
    return {units.x(dialog.layout().width), units.y(dialog.layout().height)};
}

// Whether the control shows whole in the part of the window its scroll bars leave.
bool in_sight(const QWidget& window, const QWidget& control) {
    const QWidget* seen = window.findChild<QScrollArea*>()->viewport();
    const QRect place(control.mapTo(seen, QPoint(0, 0)), control.size());
    return seen->rect().contains(place);
}

QPlainTextEdit* box(const TemplateDialog& dialog, int id) {
    return control_of<QPlainTextEdit>(dialog, id);
}

// Solves the stored system of n unknowns in the preferences' answer format and hands the results
// window to `check` while it is open; it closes afterwards, whatever the check found.
void with_results(int n, Preferences& preferences,
                  const std::function<void(TemplateDialog&)>& check) {
    LinearInputDialog input(nullptr, n, preferences);
    input.show();
    bool seen = false;
    when_modal_opens([&seen, &check](QWidget* modal) {
        const auto close = qScopeGuard([modal] { modal->close(); });
        seen = true;
        check(*qobject_cast<TemplateDialog*>(modal));
    });
    input.send_command(linear_solve_button);
    QVERIFY(seen);
}

}  // namespace

class WindowFitTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { install_platform(platform_); }

    // Tab walks every tab stop into sight, however small the screen.
    void every_window_opens_within_the_screen_and_scrolls_what_does_not_fit() {
        int windows = 0;
        for_every_window([&windows](QWidget& window, const QString& name) {
            ++windows;
            const QRect area = window.screen()->availableGeometry();
            QVERIFY2(area.contains(window.frameGeometry()),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 on %6x%7")
                                    .arg(name)
                                    .arg(window.frameGeometry().x())
                                    .arg(window.frameGeometry().y())
                                    .arg(window.frameGeometry().width())
                                    .arg(window.frameGeometry().height())
                                    .arg(area.width())
                                    .arg(area.height())));
            for (const StaticText* label : window.findChildren<StaticText*>()) {
                QVERIFY2(label->text() == label->full_text(),
                         qPrintable(name + QStringLiteral(": \"") + label->full_text() +
                                    QStringLiteral("\" is cut")));
            }
            auto* dialog = qobject_cast<TemplateDialog*>(&window);
            if (dialog == nullptr || !window.isActiveWindow()) {
                return;
            }
            const QSize full = layout_size(*dialog);
            if (window.width() >= full.width() && window.height() >= full.height()) {
                return;
            }
            QWidget* first = QApplication::focusWidget();
            for (int step = 0; step < 60; ++step) {
                QWidget* focused = QApplication::focusWidget();
                QVERIFY2(focused != nullptr && in_sight(window, *focused),
                         qPrintable(name + QStringLiteral(": a tab stop out of sight: ") +
                                    (focused != nullptr ? focused->accessibleName() : QString())));
                QTest::keyClick(focused, Qt::Key_Tab);
                if (QApplication::focusWidget() == first) {
                    break;
                }
            }
        });
        QCOMPARE(windows, 26);
    }

    // Six real unknowns need more room than the layout's: the window opens as large as the
    // numbers need, and each box shows its lines whole.
    void linear_results_open_as_large_as_their_numbers() {
        const int unknowns = 6;
        TestInstallation installation;
        for (int row = 0; row < unknowns; ++row) {
            for (int column = 0; column < unknowns; ++column) {
                store_text(linear_system_cells.a[row][column],
                           row == column ? QStringLiteral("%1.5").arg(row + 4)
                                         : QStringLiteral("-1/%1").arg(column + 3));
            }
            store_text(linear_system_cells.b[row], QStringLiteral("%1").arg(row + 1));
        }
        with_results(unknowns, installation.preferences(), [](TemplateDialog& results) {
            const QSize full = layout_size(results);
            const QSize room = room_on_screen(results, *results.screen());
            QVERIFY(results.width() > full.width() || results.width() == room.width());
            for (const int id :
                 {results_x_field, results_inverse_field, results_b_field, results_a_field}) {
                const bool whole = box(results, id)->horizontalScrollBar()->maximum() == 0;
                QVERIFY2(whole || results.width() == room.width(), qPrintable(QString::number(id)));
            }
        });
    }

    // Two unknowns in four digits fit the layout: the window keeps its size, and grows its
    // boxes when made larger; the labels stand clear of their boxes, the cells in columns.
    void linear_results_grow_their_boxes_and_keep_their_labels_clear() {
        TestInstallation installation;
        installation.preferences().answer_format.precision = 4;
        store_text(linear_system_cells.a[0][0], QStringLiteral("2"));
        store_text(linear_system_cells.a[0][1], QStringLiteral("1"));
        store_text(linear_system_cells.a[1][0], QStringLiteral("1"));
        store_text(linear_system_cells.a[1][1], QStringLiteral("3"));
        store_text(linear_system_cells.b[0], QStringLiteral("1"));
        store_text(linear_system_cells.b[1], QStringLiteral("2"));
        with_results(2, installation.preferences(), [](TemplateDialog& results) {
            const QSize full = layout_size(results);
            if (room_on_screen(results, *results.screen()).width() < full.width() + 200) {
                return;  // no room to grow on this screen
            }
            QCOMPARE(results.size(), full);
            QCOMPARE(results.minimumSize(), full);
            for (const StaticText* label : results.findChildren<StaticText*>()) {
                QCOMPARE(label->text(), label->full_text());  // shown whole
                // Right-aligned: the text ends at the label's right edge, before its box.
                const int text_end = label->geometry().right();
                for (QPlainTextEdit* edit : results.findChildren<QPlainTextEdit*>()) {
                    if (edit->geometry().top() <= label->geometry().top() &&
                        edit->geometry().bottom() >= label->geometry().bottom() &&
                        edit->x() > label->x()) {
                        QVERIFY2(edit->x() - text_end >= 2, qPrintable(label->full_text()));
                    }
                }
            }
            // The matrices' cells stand in columns: a tab stop every eight characters.
            QPlainTextEdit* matrix = box(results, results_a_field);
            const qreal eight =
                8 * QFontMetricsF(matrix->font()).horizontalAdvance(QLatin1Char('0'));
            QVERIFY(std::abs(matrix->tabStopDistance() - eight) < 0.5);
            const QRect x = box(results, results_x_field)->geometry();
            const QRect inverse = box(results, results_inverse_field)->geometry();
            const QRect a = box(results, results_a_field)->geometry();
            results.resize(full + QSize(200, 100));
            QTRY_COMPARE(box(results, results_inverse_field)->width(), inverse.width() + 150);
            QCOMPARE(box(results, results_x_field)->width(), x.width() + 50);
            QCOMPARE(box(results, results_inverse_field)->height(), inverse.height() + 50);
            QCOMPARE(box(results, results_a_field)->y(), a.y() + 50);
            QCOMPARE(box(results, results_a_field)->height(), a.height() + 50);
        });
    }

    // Wider, the equations get the room; the other columns move along; the height stays.
    void the_nonlinear_window_widens_its_equations() {
        TestInstallation installation;
        const QString long_equation =
            QStringLiteral("x^3 + 2*x*y - sin(y)*cos(x) + exp(-x/10) - 4.25 + y^2/3 - x*y*y/7");
        store_text(nonlinear_system_texts.rows[0].equation, long_equation);
        NonlinearDialog dialog(nullptr, 2, installation.preferences());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.minimumHeight(), dialog.maximumHeight());
        auto* equation = control_of<QLineEdit>(dialog, equation_field(0));
        const QSize full = layout_size(dialog);
        const QSize room = room_on_screen(dialog, *dialog.screen());
        if (room.width() > 2 * full.width()) {
            // Opened as wide as the long equation needs.
            QVERIFY(dialog.width() > full.width());
            QVERIFY(equation->fontMetrics().horizontalAdvance(long_equation) <
                    equation->width() - 4);
        }
        if (room.width() < dialog.width() + 100) {
            return;
        }
        const QRect before = equation->geometry();
        const QRect result = dialog.control(result_field(1))->geometry();
        const QRect solve = dialog.control(nonlinear_solve_button)->geometry();
        dialog.resize(dialog.width() + 100, dialog.height());
        QTRY_COMPARE(equation->width(), before.width() + 100);
        QCOMPARE(dialog.control(result_field(1))->geometry(), result.translated(100, 0));
        QCOMPARE(dialog.control(nonlinear_solve_button)->geometry(), solve);
    }

  private:
    QtPlatform platform_;
};

}  // namespace numora::testing

QTEST_MAIN(numora::testing::WindowFitTest)
#include "window_fit_test.moc"
