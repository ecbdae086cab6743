// Grabs every window into a PNG under the build folder, for a person to look at, at the scale
// factor the test runs with.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <cstring>

#include "engine/answer_format.h"
#include "platform/progress_window.h"
#include "solvers/linear_system_cells.h"
#include "solvers/nonlinear_system_texts.h"
#include "tests/ui/ui_test_support.h"
#include "ui/layouts/base_converter_dialog.h"
#include "ui/layouts/linear_system_dialogs.h"
#include "ui/layouts/main_dialog.h"
#include "ui/layouts/message_dialogs.h"
#include "ui/layouts/nonlinear_dialog.h"
#include "ui/session/data_saver.h"
#include "ui/toolkit/progress_dialog.h"
#include "ui/toolkit/qt_platform.h"
#include "ui/windows/answer_format_dialog.h"
#include "ui/windows/base_converter_dialog.h"
#include "ui/windows/debug_dialog.h"
#include "ui/windows/linear_input_dialog.h"
#include "ui/windows/main_dialog.h"
#include "ui/windows/nonlinear_dialog.h"
#include "ui/windows/small_dialogs.h"
#include "ui/windows/system_chooser_dialog.h"
#include "units/unit_catalog.h"

namespace numora::testing {
namespace {

void grab_next_modal(const char* name) {
    when_modal_opens([name](QWidget* modal) {
        save_screenshot(*modal, name);
        modal->close();
    });
}

void show_and_grab(QWidget& window, const char* name) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    save_screenshot(window, name);
}

void store_text(char* slot, const QString& text) {
    const QByteArray bytes = text.toLatin1();
    std::memcpy(slot, bytes.constData(), bytes.size() + 1);
}

void evaluate(MainDialog& window, const char* expression) {
    auto* combo = control_of<QComboBox>(window, expression_box);
    combo->setEditText(QString::fromLatin1(expression));
    window.send_command(equals_button);
}

}  // namespace

class ScreenshotsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { install_platform(platform_); }

    void main_window_in_both_layouts() {
        for (const bool small : {false, true}) {
            TestInstallation installation;
            answer_format.small_font = small;
            DataSaver saver;
            MainDialog window(saver);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            evaluate(window, "width=12.5");
            evaluate(window, "z=3+4i");
            evaluate(window, "width*2");
            evaluate(window, "2*PI*width");
            save_screenshot(window, small ? "main-155-real" : "main-102-real");
            evaluate(window, "sqrt(-2)*z");
            save_screenshot(window, small ? "main-155-complex" : "main-102-complex");
            // A category with long unit names.
            evaluate(window, "width");
            auto* categories = control_of<QComboBox>(window, category_list);
            for (int category = 0; category < categories->count(); ++category) {
                if (categories->itemText(category) == QStringLiteral("Volume Flow Rate")) {
                    categories->setCurrentIndex(category);
                    emit categories->activated(category);
                }
            }
            evaluate(window, "width");
            save_screenshot(window, small ? "main-155-units" : "main-102-units");
            evaluate(window, "1+*2");
            save_screenshot(window, small ? "main-155-error" : "main-102-error");
            grab_next_modal(small ? "debug-159" : "debug-134");
            window.send_command(debug_button);
            window.send_command(exit_button);
        }
    }

    void dialogs() {
        TestInstallation installation;
        DataSaver saver;
        MainDialog window(saver);
        window.show();
        grab_next_modal("answer-format-131");
        AnswerFormatDialog(&window, true);
        grab_next_modal("confirm-153");
        (void)ConfirmDialog(&window, confirm_delete_variables_layout);
        grab_next_modal("confirm-154");
        (void)ConfirmDialog(&window, confirm_empty_history_layout);
        grab_next_modal("about-158");
        AboutDialog(&window);

        ProgressDialog progress(integration_progress_caption);
        progress.set_position(42);
        progress.show();
        QVERIFY(QTest::qWaitForWindowExposed(&progress));
        save_screenshot(progress, "progress-integ");
        window.send_command(exit_button);
    }

    void system_windows() {
        TestInstallation installation;
        DataSaver saver;
        MainDialog window(saver);
        window.show();
        SystemChooserDialog chooser(&window);
        show_and_grab(chooser, "system-chooser");
        chooser.close();

        for (const bool small : {false, true}) {
            answer_format.small_font = small;
            BaseConverterDialog converter(&window);
            converter.set_text(decimal_field, "4294967295");
            converter.send_command(convert_button);
            show_and_grab(converter, small ? "base-converter-160" : "base-converter-133");
        }
        answer_format.small_font = false;

        // Cells as people write them: numbers, expressions, a long one that scrolls.
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 6; ++column) {
                store_text(linear_system_cells.a[row][column],
                           row == column ? QStringLiteral("%1.5").arg(row + 4)
                                         : QStringLiteral("-%1").arg(column + 1));
            }
            store_text(linear_system_cells.b[row], QStringLiteral("cos(%1)*100").arg(row * 15));
        }
        for (int n = 2; n <= 6; ++n) {
            LinearInputDialog input(&window, n);
            show_and_grab(input, QStringLiteral("linear-input-%1").arg(n).toLatin1().constData());
            if (n == 3) {
                grab_next_modal("linear-results-real");
                input.send_command(linear_solve_button);
                store_text(linear_system_cells.a[0][1], QStringLiteral("2-3i"));
                input.set_text(a_cell(0, 1), "2-3i");
                input.send_command(radians_button);
                grab_next_modal("linear-results-complex");
                input.send_command(linear_solve_button);
            }
        }

        for (int row = 0; row < 6; ++row) {
            NonlinearSystemRow& stored = nonlinear_system_texts.rows[row];
            store_text(stored.equation, QStringLiteral("u%1^3 + %2*u%1 - %3")
                                            .arg(row + 1)
                                            .arg(row + 2)
                                            .arg((row + 1) * 10));
            store_text(stored.unknown_name, QStringLiteral("u%1").arg(row + 1));
            store_text(stored.guess, QStringLiteral("%1").arg(row + 3));
        }
        for (int n = 2; n <= 6; ++n) {
            NonlinearDialog dialog(&window, n);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.send_command(nonlinear_solve_button);
            save_screenshot(dialog, QStringLiteral("nonlinear-%1").arg(n).toLatin1().constData());
        }
        window.send_command(exit_button);
    }

  private:
    QtPlatform platform_;
};

}  // namespace numora::testing

QTEST_MAIN(numora::testing::ScreenshotsTest)
#include "screenshots_test.moc"
