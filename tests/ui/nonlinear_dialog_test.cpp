// SPDX-License-Identifier: MIT
// The nonlinear-system window driven as a person uses it: typing into its fields by number,
// the buttons, Enter, the progress window and the boxes that come up over it.

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <cstring>
#include <memory>

#include "engine/engine_state.h"
#include "engine/user_variables.h"
#include "solvers/nonlinear_system_texts.h"
#include "tests/ui/ui_test_support.h"
#include "ui/layouts/answer_format_dialog.h"
#include "ui/layouts/debug_dialog.h"
#include "ui/layouts/nonlinear_dialog.h"
#include "ui/toolkit/progress_dialog.h"
#include "ui/toolkit/qt_platform.h"
#include "ui/windows/nonlinear_dialog.h"

namespace numora::testing {
namespace {

// One row of the system: equation, unknown's name, guess.
struct Row {
    const char* equation;
    const char* name;
    const char* guess;
};

// Writes straight into the shared nonlinear_system_texts, bypassing the window. The tests call it
// before open(), because a window shows the stored texts when it comes up.
void store_row(int row, const Row& texts) {
    NonlinearSystemRow& stored = nonlinear_system_texts.rows[row];
    std::strcpy(stored.equation, texts.equation);
    std::strcpy(stored.unknown_name, texts.name);
    std::strcpy(stored.guess, texts.guess);
}

}  // namespace

// Each test opens the window for a number of unknowns with open(), fills it through real clicks
// and keystrokes, and reads the fields back by control number. A click on a button that brings up
// a modal window returns only after that window has closed, so the handler for it has to be armed
// before the click. The texts live in the global nonlinear_system_texts and so outlast a single
// window, which some tests rely on.
class NonlinearDialogTest : public QObject {
    Q_OBJECT

  private:
    // May be called repeatedly in one test. The assignment builds the new window first and then
    // destroys the previous one. Waiting for activation matters because the later focus checks and
    // keystrokes need an active window.
    void open(int n) {
        dialog_ = std::make_unique<NonlinearDialog>(nullptr, n, installation_->preferences());
        dialog_->move(60, 40);
        dialog_->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    }
    QLineEdit* field(int id) const { return control_of<QLineEdit>(*dialog_, id); }
    QString shown(int id) const { return field(id)->text(); }
    // The click gives the field the focus, and selectAll() makes the first keystroke replace the
    // old content. An empty text sends no keys and would therefore leave the old content standing;
    // a blank field is typed as a space.
    void type(int id, const QString& text) const {
        QTest::mouseClick(field(id), Qt::LeftButton);
        field(id)->selectAll();
        QTest::keyClicks(field(id), text);
    }
    // Fills rows from 0 upward in list order. Rows past the end of the list keep what they hold.
    void type_rows(std::initializer_list<Row> rows) const {
        int row = 0;
        for (const Row& texts : rows) {
            type(equation_field(row), QString::fromLatin1(texts.equation));
            type(name_field(row), QString::fromLatin1(texts.name));
            type(guess_field(row), QString::fromLatin1(texts.guess));
            ++row;
        }
    }
    void click(int id) const { QTest::mouseClick(dialog_->control(id), Qt::LeftButton); }
    // Solve, expecting an error box; returns its text.
    QString solve_rejected() const {
        // The placeholder makes a solve that raised no box fail the caller's comparison with a
        // readable text.
        QString seen = QStringLiteral("(no box)");
        // Armed first, because the box opens and closes inside the click below. By the time
        // click() returns, the handler has filled in the text.
        accept_next_message_box([&seen](const QString& text) { seen = text; });
        click(nonlinear_solve_button);
        return seen;
    }
    // The window's focus: it gets the keyboard when the box over it has gone.
    bool focused_with_all_selected(int id) const {
        // Asks the dialog rather than the application, so the answer does not depend on which
        // window is active. An empty field also passes the second condition, since its selection
        // and its text are both empty.
        return dialog_->focusWidget() == field(id) &&
               field(id)->selectedText() == field(id)->text();
    }

    // Declared first and so destroyed last. It is installed once for the whole run, while the two
    // members below are renewed for every test.
    QtPlatform platform_;
    // Must outlive dialog_, which works on the preferences held here: a click on the radians
    // button shows up in them directly.
    std::unique_ptr<TestInstallation> installation_;
    std::unique_ptr<NonlinearDialog> dialog_;

  private slots:
    void initTestCase() { install_platform(platform_); }
    void init() { installation_ = std::make_unique<TestInstallation>(); }
    // The window goes before the installation whose preferences it was given.
    void cleanup() {
        dialog_.reset();
        installation_.reset();
    }

    void every_layout_shows_its_rows_of_all_twenty_four_fields() {
        // Indexed by n - 2, so the window for two equations is 90 high and the one for six is 137.
        const int heights[] = {90, 103, 115, 129, 137};
        for (int n = 2; n <= 6; ++n) {
            open(n);
            // The layout numbers run downward as n grows: 180 for two equations, 176 for six.
            QCOMPARE(dialog_->layout().id, 182 - n);
            QCOMPARE(dialog_->windowTitle(),
                     QStringLiteral("Solve %1 Equations with %1 Unknowns").arg(n));
            QCOMPARE(dialog_->layout().height, heights[n - 2]);
            // Every layout carries the fields of six rows, four to a row. With n = 2, rows 0 and 1
            // are visible and enabled, and rows 2 to 5 exist but are hidden and disabled.
            for (int row = 0; row < 6; ++row) {
                for (const int id :
                     {equation_field(row), name_field(row), guess_field(row), result_field(row)}) {
                    QVERIFY(field(id) != nullptr);
                    QCOMPARE(field(id)->isVisible(), row < n);
                    QCOMPARE(field(id)->isEnabled(), row < n);
                    QCOMPARE(field(id)->y(), field(equation_field(row))->y());
                }
            }
            QVERIFY(field(result_field(0))->isReadOnly());
            // The result field of the last visible row has to fit inside the window, which ties
            // the height to the number of rows.
            QVERIFY(dialog_->rect().contains(field(result_field(n - 1))->geometry()));
        }
        const std::pair<int, const char*> tips[] = {
            {nonlinear_solve_button, "Try to find a solution to the system of equations."},
            {nonlinear_clear_button, "Clear all equations, variables, and guess values."},
            {nonlinear_help_button, "Help on solving nonlinear systems of equations."},
            {nonlinear_done_button, "Exit solving nonlinear systems of equations."},
            {format_button, "Set Output Format"},
            {degrees_button, "Trig. Functions use Angles in Degrees"},
            {radians_button, "Trig. Functions use Angles in Radians"},
        };
        // Checked on the window left open by the loop, the one for six equations.
        for (const auto& [id, tip] : tips) {
            QCOMPARE(dialog_->control(id)->toolTip(), QString::fromLatin1(tip));
        }
        QVERIFY(dialog_->control(nonlinear_debug_button)->toolTip().isEmpty());
        // Debug starts out disabled; the rejection test below shows which failures enable it.
        QVERIFY(!dialog_->is_enabled(nonlinear_debug_button));
    }

    void solves_a_two_by_two_system_under_the_progress_window() {
        open(2);
        type_rows({{"x^2+y^2-4", "x", "1"}, {"x - y", "y", "1"}});
        bool owner_disabled = false;
        QString caption;
        QPoint centre_offset;
        // The solve runs inside the click, so nothing after the click can see the progress window.
        // A zero-interval timer fires whenever the solve lets events through and catches the
        // window while it is up.
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            ProgressDialog* progress = platform_.progress_dialog();
            if (progress != nullptr && progress->isVisible()) {
                // Stopping at the first sighting means the values are recorded once. If the window
                // never appears, owner_disabled stays false and the test fails.
                poll->stop();
                owner_disabled = !dialog_->isEnabled();
                caption = progress->windowTitle();
                centre_offset =
                    progress->frameGeometry().center() - dialog_->frameGeometry().center();
            }
        });
        poll->start(0);
        click(nonlinear_solve_button);
        delete poll;

        QVERIFY(owner_disabled);
        QCOMPARE(caption, QStringLiteral("Nonlinear Solution Progress/Cancel"));
        // One pixel of slack, because integer centres of windows with odd and even sizes can
        // differ by rounding.
        QVERIFY(std::abs(centre_offset.x()) <= 1 && std::abs(centre_offset.y()) <= 1);
        QVERIFY(dialog_->isEnabled());
        // With x = y the first equation becomes 2x^2 = 4, so both unknowns are the square root of
        // 2.
        QVERIFY(shown(result_field(0)).startsWith(QStringLiteral("1.41421356237")));
        QCOMPARE(shown(result_field(1)), shown(result_field(0)));
        // Solving leaves the unknowns among the user variables, in row order.
        QCOMPARE(QString::fromLatin1(user_variables.names[0]), QStringLiteral("x"));
        QCOMPARE(QString::fromLatin1(user_variables.names[1]), QStringLiteral("y"));
        QVERIFY(!dialog_->is_enabled(nonlinear_debug_button));

        // Fmt solves again and shows the same solution in the new format.
        bool small_font_offered = true;
        when_modal_opens([&](QWidget* modal) {
            auto* format = qobject_cast<TemplateDialog*>(modal);
            small_font_offered = format->is_enabled(small_font_box);
            // Typing the digit picks the list entry that begins with it, and Return then accepts
            // the window. Four significant digits turn 1.41421... into 1.414.
            QTest::keyClicks(format->control(precision_list), QStringLiteral("4"));
            QTest::keyClick(format, Qt::Key_Return);
        });
        click(format_button);
        QVERIFY(!small_font_offered);
        QCOMPARE(shown(result_field(0)), QStringLiteral("1.414"));
    }

    void cancel_in_the_progress_window_ends_the_solve_without_a_box() {
        open(3);
        // No real solution: it would iterate until it gives up.
        type_rows({{"x^2+1", "x", "1"}, {"y^2+1", "y", "2"}, {"z-1", "z", "3"}});
        // Planted so that the test can tell a cleared result from one that was empty all along.
        field(result_field(0))->setText(QStringLiteral("old result"));
        bool box_shown = false;
        // Closes a box that should not have come, so the test fails on box_shown instead of
        // hanging in a modal loop.
        QObject* watch = when_modal_opens([&](QWidget* modal) {
            box_shown = true;
            modal->close();
        });
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            ProgressDialog* progress = platform_.progress_dialog();
            if (progress != nullptr && progress->isVisible()) {
                poll->stop();
                // Pressed from the timer, since the test itself is still waiting inside the click
                // on Solve.
                QTest::mouseClick(progress->control(cancel_command), Qt::LeftButton);
            }
        });
        poll->start(0);
        click(nonlinear_solve_button);
        delete poll;
        // Gives a late box time to open while the watch is still in place; the watch is then
        // deleted so that it cannot catch a window of another test.
        QTest::qWait(20);
        delete watch;

        QVERIFY(!box_shown);
        QCOMPARE(platform_.progress_dialog(), nullptr);
        QVERIFY(dialog_->isEnabled());
        QCOMPARE(shown(result_field(0)), QString());
        // After a cancel the focus lands on the equation of the last row, row index 2 of three. It
        // may arrive through the event loop, hence the retrying check.
        QTRY_VERIFY(focused_with_all_selected(equation_field(2)));
        QVERIFY(!dialog_->is_enabled(nonlinear_debug_button));
    }

    // Covers a blank guess, names that differ in case alone (x and X count as duplicates), an
    // equals sign in an equation, and a guess that does not parse. Of these, the syntax error is
    // the one that enables Debug.
    void each_rejection_names_its_field_and_focuses_it() {
        struct Rejection {
            Row rows[2];
            const char* message;
            int focused;
            bool debug;
        };
        const Rejection rejections[] = {
            {{{"x+y", "x", "1"}, {"x-y", "y", " "}},
             "Field is blank.  Check the Guess Value on row 2.",
             guess_field(1),
             false},
            {{{"x+y", "x", "1"}, {"x-y", "X", "2"}},
             "Duplicate Variable Name.  Check the Unknown Variable Name on row 2.",
             name_field(1),
             false},
            {{{"x=y", "x", "1"}, {"x-y", "y", "2"}},
             "A '=' character not allowed here. Check the Equation on row 1.",
             equation_field(0),
             false},
            {{{"x+y", "x", "1"}, {"x-y", "y", "2*("}},
             "Syntax Error in expression.  Check the Guess Value on row 2.",
             guess_field(1),
             true},
        };
        for (const Rejection& rejection : rejections) {
            open(2);
            type_rows({rejection.rows[0], rejection.rows[1]});
            // Even a refused solve must clear old results, so one is planted before the attempt.
            field(result_field(1))->setText(QStringLiteral("old result"));
            QCOMPARE(solve_rejected(), QString::fromLatin1(rejection.message));
            QTRY_VERIFY(focused_with_all_selected(rejection.focused));
            QCOMPARE(shown(result_field(1)), QString());
            QCOMPARE(dialog_->is_enabled(nonlinear_debug_button), rejection.debug);
        }
    }

    // With the guess y = 2 the divisor y - 2 is zero. The solve reports this under its general
    // syntax message, and the debug window then gives the precise cause and place.
    void debug_shows_the_caret_in_the_equation_as_typed() {
        open(2);
        type_rows({{"x + y", "x", "1"}, {"x / (y - 2)", "y", "2"}});
        QCOMPARE(solve_rejected(), QStringLiteral("Syntax Error. Check the Equation on row 2."));
        QVERIFY(dialog_->is_enabled(nonlinear_debug_button));
        QString expression_line;
        QString caret_line;
        QString description;
        when_modal_opens([&](QWidget* modal) {
            auto* debug = qobject_cast<TemplateDialog*>(modal);
            // The texts are read before the command that closes the debug window.
            expression_line = QString::fromStdString(debug->text(debug_expression_line));
            caret_line = QString::fromStdString(debug->text(debug_caret_line));
            description = QString::fromStdString(debug->text(debug_description));
            debug->send_command(ok_command);
        });
        // Moves the focus to row 1 beforehand, so the last check proves that closing the debug
        // window brings it to the equation on row 2.
        field(equation_field(0))->setFocus();
        click(nonlinear_debug_button);
        QCOMPARE(expression_line, QStringLiteral("x / (y - 2)"));
        // Counted from zero in the text as typed: x is 0, the blank 1 and the slash 2.
        QCOMPARE(caret_line.indexOf(QLatin1Char('^')), 2);  // under the division, blanks counted
        QCOMPARE(description, QStringLiteral("Division by Zero."));
        QTRY_VERIFY(focused_with_all_selected(equation_field(1)));
    }

    // The stored name has twelve letters. The window neither shortens it nor complains on opening;
    // the refusal comes with Solve.
    void a_stored_name_over_ten_characters_is_shown_whole_and_refused() {
        store_row(0, {"a-1", "abcdefghijkl", "1"});
        store_row(1, {"b-2", "b", "1"});
        open(2);
        QCOMPARE(shown(name_field(0)), QStringLiteral("abcdefghijkl"));
        QCOMPARE(solve_rejected(),
                 QStringLiteral("Too Many Characters Input.  Check the Unknown Variable Name on "
                                "row 1."));
        QTRY_VERIFY(focused_with_all_selected(name_field(0)));
    }

    void stored_texts_show_again_and_clear_all_empties_every_row_but_not_the_results() {
        // Row index 4 is not visible in the window for two equations. Its text must survive that
        // window and reappear in the one for five.
        store_row(4, {"hidden equation", "h", "5"});
        open(2);
        type_rows({{"a-3", "a", "1"}, {"b+a", "b", "1"}});
        click(nonlinear_solve_button);
        // The first equation gives a = 3, and b + a = 0 then gives b = -3.
        QCOMPARE(shown(result_field(0)), QStringLiteral("3"));
        QCOMPARE(shown(result_field(1)), QStringLiteral("-3"));
        // Solve stored the texts; an edit made after it is dropped by Done, so the reopened window
        // shows a-3 again.
        type(equation_field(0), QStringLiteral("typed, not solved"));
        click(nonlinear_done_button);
        QVERIFY(!dialog_->isVisible());

        open(5);
        QCOMPARE(shown(equation_field(0)), QStringLiteral("a-3"));
        QCOMPARE(shown(guess_field(1)), QStringLiteral("1"));
        QCOMPARE(shown(equation_field(4)), QStringLiteral("hidden equation"));
        field(result_field(0))->setText(QStringLiteral("kept"));
        click(nonlinear_clear_button);
        QCOMPARE(shown(equation_field(0)), QString());
        QCOMPARE(shown(name_field(4)), QString());
        QCOMPARE(shown(result_field(0)), QStringLiteral("kept"));
        // Clear must reach the stored texts at once, with the window still open, and in rows the
        // window does not show as well.
        for (const NonlinearSystemRow& row : nonlinear_system_texts.rows) {
            QCOMPARE(row.equation[0], '\0');
            QCOMPARE(row.unknown_name[0], '\0');
            QCOMPARE(row.guess[0], '\0');
        }
    }

    // The result fields are skipped, and Enter on the last guess wraps round to the first
    // equation.
    void enter_walks_the_input_fields_row_by_row() {
        open(2);
        const int order[] = {equation_field(0), name_field(0),  guess_field(0),   equation_field(1),
                             name_field(1),     guess_field(1), equation_field(0)};
        QTRY_COMPARE(QApplication::focusWidget(), field(order[0]));
        for (std::size_t i = 1; i < std::size(order); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), field(order[i]));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);  // the main window's key
        QCOMPARE(QApplication::focusWidget(), field(order[0]));
        click(radians_button);
        // The button writes to the preferences immediately, without waiting for the window to
        // close.
        QCOMPARE(installation_->preferences().trig_mode, TrigMode::radians);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!dialog_->isVisible());
    }
};

}  // namespace numora::testing

// Supplies main() with a QApplication. The moc file is included after it because the Q_OBJECT
// class is defined in this source file and not in a header.
QTEST_MAIN(numora::testing::NonlinearDialogTest)
#include "nonlinear_dialog_test.moc"
