// SPDX-License-Identifier: MIT
#include "tests/ui/every_window.h"

#include <QApplication>
#include <QComboBox>
#include <QtTest>

#include "platform/progress_window.h"
#include "solvers/input_error_status.h"
#include "tests/ui/ui_test_support.h"
#include "ui/help/help.h"
#include "ui/layouts/linear_system_dialogs.h"
#include "ui/layouts/main_dialog.h"
#include "ui/layouts/message_dialogs.h"
#include "ui/layouts/shared_controls.h"
#include "ui/session/data_saver.h"
#include "ui/toolkit/progress_dialog.h"
#include "ui/windows/answer_format_dialog.h"
#include "ui/windows/base_converter_dialog.h"
#include "ui/windows/debug_dialog.h"
#include "ui/windows/linear_input_dialog.h"
#include "ui/windows/main_dialog.h"
#include "ui/windows/nonlinear_dialog.h"
#include "ui/windows/plot_window.h"
#include "ui/windows/small_dialogs.h"
#include "ui/windows/system_chooser_dialog.h"

namespace numora::testing {
namespace {

using Check = std::function<void(QWidget&, const QString&)>;

// Enters the text as a whole and sends the command of the "=" button, without key or mouse events.
void evaluate(MainDialog& window, const char* expression) {
    control_of<QComboBox>(window, expression_box)->setEditText(QString::fromLatin1(expression));
    window.send_command(equals_button);
}

// For windows that do not run a loop of their own. The window stays open afterwards, and the
// caller closes or destroys it. If it is never exposed, the check is skipped and the test fails.
void check_shown(QWidget& window, const QString& name, const Check& check) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    check(window, name);
}

// The next modal window is checked and closed from the loop that runs it.
void check_next_modal(const QString& name, const Check& check) {
    // Name and check are captured by value because the callback runs after this function has
    // returned. It has to be set up before the call that opens the modal window, since that call
    // returns only when the window is closed.
    when_modal_opens([name, check](QWidget* modal) {
        check(*modal, name);
        modal->close();
    });
}

void check_main_windows(DataSaver& saver, Preferences& preferences, const Check& check) {
    for (const bool small : {false, true}) {
        // Set before the window is built, which picks its layout by it.
        preferences.small_font = small;
        const QString layout = small ? QStringLiteral("155") : QStringLiteral("102");
        MainDialog window(saver, preferences);
        evaluate(window, "width=12.5");
        // Long enough that the Debug view shows its full 61 characters.
        evaluate(window,
                 "1234567890*sin(0.5)+1234567890*cos(0.5)+1234567890*tan(0.5)+*2+1234567890");
        check_shown(window, QStringLiteral("main-") + layout, check);
        BaseConverterDialog converter(&window, small);
        check_shown(converter, QStringLiteral("base-converter-") + (small ? "160" : "133"), check);
        converter.close();
        check_next_modal(QStringLiteral("debug-") + (small ? "159" : "134"), check);
        // The stray "*" of the long expression is at index 60 of 73 characters. With 50 characters
        // before the caret the view runs from index 10 to 70, its full width.
        ShowDebugView(&window, debug_expression, small);
        window.send_command(exit_button);
    }
    // The loop ends with the small font on; the windows that follow are checked with the normal
    // one.
    preferences.small_font = false;
}

void check_small_dialogs(QWidget& owner, Preferences& preferences, const Check& check) {
    check_next_modal(QStringLiteral("answer-format"), check);
    AnswerFormatDialog(&owner, preferences, true);
    // Closing the window answers the question, and the answer is dropped: only the look of the
    // window matters here.
    check_next_modal(QStringLiteral("confirm-153"), check);
    (void)ConfirmDialog(&owner, confirm_delete_variables_layout);
    check_next_modal(QStringLiteral("confirm-154"), check);
    (void)ConfirmDialog(&owner, confirm_empty_history_layout);
    check_next_modal(QStringLiteral("about"), check);
    AboutDialog(&owner);
    ProgressDialog progress(integration_progress_caption);
    progress.set_position(42);
    check_shown(progress, QStringLiteral("progress"), check);
}

// After the main window has read its (empty) system files.
void check_system_windows(QWidget& owner, Preferences& preferences, const Check& check) {
    store_system_texts();
    SystemChooserDialog chooser(&owner, preferences);
    check_shown(chooser, QStringLiteral("system-chooser"), check);
    chooser.close();
    for (int n = 2; n <= 6; ++n) {
        LinearInputDialog input(&owner, n, preferences);
        check_shown(input, QStringLiteral("linear-input-%1").arg(n), check);
        // One size is enough for the two result windows. The system is solved first with real
        // numbers, then with one cell made complex, which brings up the other window.
        if (n == 6) {
            check_next_modal(QStringLiteral("linear-results-real"), check);
            input.send_command(linear_solve_button);
            input.set_text(a_cell(0, 1), "2-3i");
            input.send_command(radians_button);  // complex numbers are solved in radians
            check_next_modal(QStringLiteral("linear-results-complex"), check);
            input.send_command(linear_solve_button);
        }
    }
    for (int n = 2; n <= 6; ++n) {
        NonlinearDialog dialog(&owner, n, preferences);
        check_shown(dialog, QStringLiteral("nonlinear-%1").arg(n), check);
    }
}

void check_plot(QWidget& owner, const Preferences& preferences, const Check& check) {
    PlotWindow plot(&owner, preferences);
    // No show call is needed before the wait, as plotting brings the window up.
    plot.plot(QStringLiteral("integ(sin(@x)*exp(-@x/10),0,20)"));
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    check(plot, QStringLiteral("plot"));
    plot.close();
}

void check_help(const Check& check) {
    OpenHelpContents();
    // Opening the help hands back no window, so it is looked up by its object name among the
    // application's top-level windows. If none is visible, the check does not run for it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("help_viewer") && window->isVisible()) {
            QVERIFY(QTest::qWaitForWindowExposed(window));
            check(*window, QStringLiteral("help"));
        }
    }
    QuitHelp();
}

}  // namespace

// Calls the check on each window while it is on screen, under a name of its own. Main window,
// converter and Debug view come first, in both font sizes, each time with a main window of their
// own; a further main window then owns the dialogs, the system windows and the plot. That makes 6
// windows, 5 small dialogs, 13 system windows, the plot and the help, 26 in all, a number the
// accessibility test compares with, so a window added here changes it there. The installation is
// declared first because the saver and the windows use its preferences.
void for_every_window(const Check& check) {
    TestInstallation installation;
    Preferences& preferences = installation.preferences();
    DataSaver saver(preferences);
    check_main_windows(saver, preferences, check);
    MainDialog window(saver, preferences);
    window.show();
    check_small_dialogs(window, preferences, check);
    check_system_windows(window, preferences, check);
    check_plot(window, preferences, check);
    check_help(check);
    window.send_command(exit_button);
}

}  // namespace numora::testing
