// Grabs every window into a PNG under the build folder, for a person to look at, at the scale
// factor the test runs with.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "engine/answer_format.h"
#include "platform/progress_window.h"
#include "resources/dialogs/main_dialog.h"
#include "resources/dialogs/message_dialogs.h"
#include "tests/ui/ui_test_support.h"
#include "ui/data_saver.h"
#include "ui/toolkit/progress_dialog.h"
#include "ui/toolkit/qt_platform.h"
#include "ui/windows/answer_format_dialog.h"
#include "ui/windows/debug_dialog.h"
#include "ui/windows/main_dialog.h"
#include "ui/windows/small_dialogs.h"
#include "units/unit_catalog.h"

namespace numora::testing {
namespace {

void grab_next_modal(const char* name) {
    when_modal_opens([name](QWidget* modal) {
        save_screenshot(*modal, name);
        modal->close();
    });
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

  private:
    QtPlatform platform_;
};

}  // namespace numora::testing

QTEST_MAIN(numora::testing::ScreenshotsTest)
#include "screenshots_test.moc"
