// SPDX-License-Identifier: MIT
// Grabs every window into PNGs under the build folder, for a person to look at, at the scale
// factor the test runs with, in a light and a dark palette: screenshots/scale-N/light/... and
// screenshots/scale-N/dark/...

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "platform/progress_window.h"
#include "solvers/input_error_status.h"
#include "solvers/linear_system_cells.h"
#include "solvers/nonlinear_system_texts.h"
#include "tests/support/dark_palette.h"
#include "tests/ui/ui_test_support.h"
#include "ui/help/help.h"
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

// The palette of the row the test runs, as the folder of its pictures.
QString palette_folder;

// Gives a name such as "dark/debug-159". The folder is set by use_palette(), which therefore has
// to run before any picture is taken.
QString picture(const QString& name) {
    return palette_folder + QLatin1Char('/') + name;
}

// Call this before the command that opens the modal window, once for each window, since that
// command blocks until the window closes. The handler takes the name by value because it runs
// after this function has returned.
void grab_next_modal(const QString& name) {
    when_modal_opens([name](QWidget* modal) {
        save_screenshot(*modal, picture(name));
        modal->close();
    });
}

void show_and_grab(QWidget& window, const QString& name) {
    window.show();
    // A failed QVERIFY returns from this helper only: the picture is skipped and the calling test
    // goes on to its next statement.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    save_screenshot(window, picture(name));
}

// Replaces the whole input text and presses equals through the window's command path, so each call
// evaluates just its own expression. Variables assigned by earlier calls stay available to later
// ones in the same window.
void evaluate(MainDialog& window, const QString& expression) {
    auto* combo = control_of<QComboBox>(window, expression_box);
    combo->setEditText(expression);
    window.send_command(equals_button);
}

}  // namespace

// Each test has a _data twin that supplies a light and a dark row, so its body runs twice. The
// body starts with use_palette(), builds its windows on a fresh TestInstallation, brings them into
// a telling state and saves a picture. Windows that block are grabbed by a handler set up
// beforehand; the others are shown and grabbed directly.
class ScreenshotsTest : public QObject {
    Q_OBJECT

  private:
    // Not a slot, so QTest does not run it as a test; the _data slots call it to build their
    // table.
    static void palettes() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }
    // Works only inside a running row, where QFETCH can find "dark". It comes before the windows
    // are built, so they start out in the row's palette.
    void use_palette() {
        QFETCH(bool, dark);
        QApplication::setPalette(dark ? dark_palette() : light_);
        palette_folder = dark ? QStringLiteral("dark") : QStringLiteral("light");
    }

  private slots:
    void initTestCase() {
        install_platform(platform_);
        // Kept before any row changes the palette: the light row puts back exactly what the
        // application started with.
        light_ = QApplication::palette();
    }

    void main_window_in_both_layouts_data() { palettes(); }
    void main_window_in_both_layouts() {
        use_palette();
        for (const bool small : {false, true}) {
            TestInstallation installation;
            Preferences& preferences = installation.preferences();
            // Set before the window is built from these preferences; the layout's name in the
            // pictures follows the same flag.
            preferences.small_font = small;
            const QString layout = small ? QStringLiteral("main-155") : QStringLiteral("main-102");
            DataSaver saver(preferences);
            MainDialog window(saver, preferences);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            // The order matters, as later lines use these variables: width*2 is 25 and 2*PI*width
            // about 78.54. With z=3+4i, sqrt(-2)*z is about -5.657+4.243i, which gives the complex
            // picture both parts.
            evaluate(window, QStringLiteral("width=12.5"));
            evaluate(window, QStringLiteral("z=3+4i"));
            evaluate(window, QStringLiteral("width*2"));
            evaluate(window, QStringLiteral("2*PI*width"));
            save_screenshot(window, picture(layout + QStringLiteral("-real")));
            evaluate(window, QStringLiteral("sqrt(-2)*z"));
            save_screenshot(window, picture(layout + QStringLiteral("-complex")));
            // A category with long unit names.
            evaluate(window, QStringLiteral("width"));
            auto* categories = control_of<QComboBox>(window, category_list);
            for (int category = 0; category < categories->count(); ++category) {
                if (categories->itemText(category) == QStringLiteral("Volume Flow Rate")) {
                    categories->setCurrentIndex(category);
                    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice
                    // made by the user. It is emitted by hand so that the window reacts as it
                    // would to a real selection.
                    emit categories->activated(category);
                }
            }
            evaluate(window, QStringLiteral("width"));
            save_screenshot(window, picture(layout + QStringLiteral("-units")));
            // A long variable line, and the list with the keyboard focus.
            preferences.answer_format.e_format = true;
            // -1/7 has no finite decimal form, so with the sign, the ten-letter name and the
            // exponent format the line gets long. The format is on for this one evaluation only.
            evaluate(window, QStringLiteral("abcdefghij=-1/7"));
            preferences.answer_format.e_format = false;
            // The Tab reason matters: some styles draw the focus mark only when the focus came
            // from the keyboard.
            window.control(variable_list)->setFocus(Qt::TabFocusReason);
            save_screenshot(window, picture(layout + QStringLiteral("-list-focus")));
            // Two operators in a row make an input error, which the debug window opened next then
            // has to show.
            evaluate(window, QStringLiteral("1+*2"));
            save_screenshot(window, picture(layout + QStringLiteral("-error")));
            grab_next_modal(small ? QStringLiteral("debug-159") : QStringLiteral("debug-134"));
            window.send_command(debug_button);
            // A long input: the view shows 61 characters around the error.
            evaluate(window, QStringLiteral("1234567890*sin(0.5)+1234567890*cos(0.5)+1234567890*"
                                            "tan(0.5)+9876543210/3+*2+1234567890"));
            // The input is 86 characters long and the offending * is the 74th, so the 61
            // characters shown cannot hold all of it.
            grab_next_modal(small ? QStringLiteral("debug-159-long")
                                  : QStringLiteral("debug-134-long"));
            window.send_command(debug_button);
            // Ends the window by its own command while the saver, the preferences and the
            // installation it was built on still exist.
            window.send_command(exit_button);
        }
    }

    void dialogs_data() { palettes(); }
    void dialogs() {
        use_palette();
        TestInstallation installation;
        Preferences& preferences = installation.preferences();
        DataSaver saver(preferences);
        MainDialog window(saver, preferences);
        window.show();
        // Every modal window below follows this pattern: first the handler, then the call, which
        // returns once the handler has closed the window.
        grab_next_modal(QStringLiteral("answer-format-131"));
        AnswerFormatDialog(&window, preferences, true);
        grab_next_modal(QStringLiteral("confirm-153"));
        (void)ConfirmDialog(&window, confirm_delete_variables_layout);
        grab_next_modal(QStringLiteral("confirm-154"));
        (void)ConfirmDialog(&window, confirm_empty_history_layout);
        grab_next_modal(QStringLiteral("about-158"));
        AboutDialog(&window);

        // Built directly, without the platform or a computation, so that its position stays at 42
        // for the picture.
        ProgressDialog progress(integration_progress_caption);
        progress.set_position(42);
        show_and_grab(progress, QStringLiteral("progress-integ"));

        OpenHelpContents();
        // Opening the help hands back no window, so the viewer is looked up by its object name
        // among the top-level widgets.
        for (QWidget* help : QApplication::topLevelWidgets()) {
            if (help->objectName() == QLatin1String("help_viewer")) {
                QVERIFY(QTest::qWaitForWindowExposed(help));
                save_screenshot(*help, picture(QStringLiteral("help-contents")));
            }
        }
        // The viewer is no child of this test's window, so it is closed here and does not stay
        // open into the next row.
        QuitHelp();
        window.send_command(exit_button);
    }

    void system_windows_data() { palettes(); }
    void system_windows() {
        use_palette();
        TestInstallation installation;
        Preferences& preferences = installation.preferences();
        DataSaver saver(preferences);
        MainDialog window(saver, preferences);
        window.show();
        // Fills in the stored texts of the systems, so the linear and nonlinear windows below can
        // solve at once without any typing.
        store_system_texts();
        SystemChooserDialog chooser(&window, preferences);
        show_and_grab(chooser, QStringLiteral("system-chooser"));
        chooser.close();

        for (const bool small : {false, true}) {
            BaseConverterDialog converter(&window, small);
            // 4294967295 is 2^32-1, which is 32 ones in binary and FFFFFFFF in hexadecimal, so the
            // converted fields are pictured with long contents.
            converter.set_text(decimal_field, "4294967295");
            converter.send_command(convert_button);
            show_and_grab(converter, small ? QStringLiteral("base-converter-160")
                                           : QStringLiteral("base-converter-133"));
        }

        for (int n = 2; n <= 6; ++n) {
            LinearInputDialog input(&window, n, preferences);
            show_and_grab(input, QStringLiteral("linear-input-%1").arg(n));
            // Every size gets an input picture, but only 3 and the largest, 6, are solved, each
            // with real and then complex coefficients.
            if (n == 3 || n == 6) {
                grab_next_modal(QStringLiteral("linear-results-%1-real").arg(n));
                input.send_command(linear_solve_button);
                // One complex entry, in the first row and second column, is enough to make the
                // whole system complex.
                input.set_text(a_cell(0, 1), "2-3i");
                input.send_command(radians_button);
                grab_next_modal(QStringLiteral("linear-results-%1-complex").arg(n));
                input.send_command(linear_solve_button);
                // The cell texts are shared by all the sizes. Without putting "-2" back, the
                // windows for later sizes could start from the complex entry.
                store_text(linear_system_cells.a[0][1], QStringLiteral("-2"));
            }
        }

        for (int n = 2; n <= 6; ++n) {
            NonlinearDialog dialog(&window, n, preferences);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            dialog.send_command(nonlinear_solve_button);
            // Grabbed after the solve command with no modal handler, because this dialog itself is
            // the picture, in its solved state.
            save_screenshot(dialog, picture(QStringLiteral("nonlinear-%1").arg(n)));
        }
        window.send_command(exit_button);
    }

  private:
    QtPlatform platform_;
    QPalette light_;
};

}  // namespace numora::testing

QTEST_MAIN(numora::testing::ScreenshotsTest)
#include "screenshots_test.moc"
