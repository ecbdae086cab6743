// SPDX-License-Identifier: MIT
// The system chooser and the linear-system windows driven as a person uses them: typing into
// the cells by number, the buttons, Enter, and the boxes and windows that come up over them.

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>

#include "engine/engine_state.h"
#include "solvers/linear_system_cells.h"
#include "storage/preferences.h"
#include "tests/ui/ui_test_support.h"
#include "ui/layouts/answer_format_dialog.h"
#include "ui/layouts/debug_dialog.h"
#include "ui/layouts/linear_system_dialogs.h"
#include "ui/layouts/main_dialog.h"
#include "ui/layouts/system_chooser_dialog.h"
#include "ui/session/data_saver.h"
#include "ui/toolkit/dialog_units.h"
#include "ui/toolkit/qt_platform.h"
#include "ui/windows/linear_input_dialog.h"
#include "ui/windows/main_dialog.h"

namespace numora::testing {
namespace {

// Drives the linear-system windows with simulated mouse and keyboard input and checks what they
// show, store and focus. A modal window blocks the click that opens it, so each test first arms a
// handler for the next modal window or message box and only then clicks; the handler copies out
// what it needs and closes the window. Typed cells reach the shared linear_system_cells through
// Solve, and later windows are filled from there. Each test gets a new installation, and the input
// window must be gone before that installation is.
QString text_of(const TemplateDialog& dialog, int id) {
    return QString::fromStdString(dialog.text(id));
}

// The six texts of a results window as it showed them.
struct ShownResults {
    int layout_id = -1;
    QString x, determinant, condition, a, b, inverse;
    // Text blocks in the {x} field, so a "\r\n" that made two breaks or none would show up here.
    int x_lines = 0;
    bool lines_up = false;  // every character shown has one advance
};

// Must run while the results window is open. It copies everything, so the result can be checked
// after the window has closed.
ShownResults read_results(TemplateDialog& results) {
    ShownResults shown;
    shown.layout_id = results.layout().id;
    shown.x = text_of(results, results_x_field);
    shown.determinant = text_of(results, results_determinant_field);
    shown.condition = text_of(results, results_condition_field);
    shown.a = text_of(results, results_a_field);
    shown.b = text_of(results, results_b_field);
    shown.inverse = text_of(results, results_inverse_field);
    // The widget itself is needed here, because the text alone does not tell how many lines the
    // field makes of it or in which font.
    auto* x = control_of<QPlainTextEdit>(results, results_x_field);
    shown.x_lines = x->document()->blockCount();
    // Two fonts are checked: that of the {x} field against all six texts joined, and that of the
    // window against printable ASCII. Columns padded with spaces line up only if all characters
    // are equally wide.
    shown.lines_up = one_advance(x->font(), shown.x + shown.determinant + shown.condition +
                                                shown.a + shown.b + shown.inverse) &&
                     one_advance(results.font(), printable_ascii());
    return shown;
}

}  // namespace

// Fixture for all tests of this program. The private helpers act on dialog_, the input window
// opened last; the slots are the tests, apart from initTestCase(), init() and cleanup(), which Qt
// Test calls around them.
class LinearDialogsTest : public QObject {
    Q_OBJECT

  private:
    // Replaces the window of an earlier call; the new one is built before the old one is
    // destroyed. A failed QVERIFY here returns only from this helper, not from the calling test.
    void open(int n) {
        dialog_ = std::make_unique<LinearInputDialog>(nullptr, n, preferences());
        dialog_->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    }
    QLineEdit* cell(int id) const { return control_of<QLineEdit>(*dialog_, id); }
    void type(int id, const QString& text) const {
        QTest::mouseClick(cell(id), Qt::LeftButton);
        // Selecting everything makes the first key replace the old text. With an empty text no key
        // is sent and the old contents stay.
        cell(id)->selectAll();
        QTest::keyClicks(cell(id), text);
    }
    // Rows of [A] with {b} as the last entry of each.
    void type_system(const std::vector<QStringList>& rows) const {
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            const QStringList& entries = rows[row];
            // Stops one short of the end, since the last entry belongs to {b}: for {"2", "1",
            // "-1", "8"} columns 0 to 2 go into [A] and "8" into {b}.
            for (int column = 0; column + 1 < entries.size(); ++column) {
                type(a_cell(row, column), entries[column]);
            }
            type(b_cell(row), entries.back());
        }
    }
    void click(int id) const { QTest::mouseClick(dialog_->control(id), Qt::LeftButton); }
    // Solve, expecting an error box; returns its text.
    QString solve_rejected() {
        // This text survives if no box comes up, so the caller's comparison fails with a readable
        // value.
        QString seen = QStringLiteral("(no box)");
        accept_next_message_box([&seen](const QString& text) { seen = text; });
        click(linear_solve_button);
        return seen;
    }
    // Solve, expecting the results window; closes it with OK.
    ShownResults solve_and_read_results() {
        ShownResults shown;
        // Armed before the click, because the click does not return until the modal window has
        // closed.
        when_modal_opens([&shown](QWidget* modal) {
            auto* results = qobject_cast<TemplateDialog*>(modal);
            if (results == nullptr) {
                // An unexpected window has to be closed too, or the click below would never
                // return. QFAIL leaves only this handler, and the caller then gets an empty
                // ShownResults.
                modal->close();
                QFAIL("no results window");
            }
            shown = read_results(*results);
            QTest::mouseClick(results->control(ok_command), Qt::LeftButton);
        });
        click(linear_solve_button);
        return shown;
    }
    // The window's focus: it gets the keyboard when the box over it has gone.
    bool focused_with_all_selected(int id) const {
        // Asks the window for its focus widget rather than the application, so the answer does not
        // depend on which window is active. An empty cell counts as fully selected.
        return dialog_->focusWidget() == cell(id) && cell(id)->selectedText() == cell(id)->text();
    }

    QtPlatform platform_;
    // Belongs to the installation of the current test, so the reference must not be kept beyond
    // cleanup().
    [[nodiscard]] Preferences& preferences() const { return installation_->preferences(); }

    std::unique_ptr<TestInstallation> installation_;
    // Declared after installation_ so that it is also destroyed first if cleanup() has not run; it
    // was given a reference to that installation's preferences.
    std::unique_ptr<LinearInputDialog> dialog_;

  private slots:
    // Runs once before all tests, whereas init() and cleanup() run around each one.
    void initTestCase() { install_platform(platform_); }
    void init() { installation_ = std::make_unique<TestInstallation>(); }
    void cleanup() {
        // The window goes first because it was built with a reference to the installation's
        // preferences.
        dialog_.reset();
        installation_.reset();
    }

    // Walks all 42 cells at every size: those outside the system must exist but be hidden and
    // disabled, and those inside must sit on the grid.
    void every_layout_holds_all_cells_in_the_grid_of_its_size() {
        for (int n = 2; n <= 6; ++n) {
            open(n);
            QCOMPARE(dialog_->windowTitle(),
                     QStringLiteral("Solve [A]{x}={b}: %1 Equations & %1 Unknowns").arg(n));
            const DialogUnits units(dialog_->font());
            const QRect first = cell(a_cell(0, 0))->geometry();
            QCOMPARE(first.x(), units.x(21));
            // The width is the difference of two converted edges, not a converted 35, because
            // rounding to pixels can make those two differ.
            QCOMPARE(first.width(), units.x(56) - units.x(21));
            for (int row = 0; row < 6; ++row) {
                for (int column = 0; column <= 6; ++column) {
                    // Column 6 stands for {b} in this loop, whatever the size of the system.
                    const int id = column == 6 ? b_cell(row) : a_cell(row, column);
                    QLineEdit* edit = cell(id);
                    QVERIFY(edit != nullptr);
                    // For n = 3, rows 0 to 2 are inside with columns 0 to 2 and 6; columns 3 to 5
                    // and rows 3 to 5 are outside.
                    const bool inside = row < n && (column < n || column == 6);
                    QCOMPARE(edit->isVisible(), inside);
                    QCOMPARE(edit->isEnabled(), inside);
                    if (inside) {
                        // Rows 12 units apart, the columns of [A] 35 apart.
                        QCOMPARE(edit->y(), cell(a_cell(row, 0))->y());
                        // Again a difference of converted positions. Row 2 of the 3 by 3 layout
                        // lies at 43 + 24 = 67 units, so the offset is that of 67 less that of 43.
                        QCOMPARE(edit->y() - first.y(),
                                 units.y(first_row(n) + 12 * row) - units.y(first_row(n)));
                        QCOMPARE(edit->x(), cell(column == 6 ? b_cell(0) : a_cell(0, column))->x());
                        if (column < 6) {
                            QCOMPARE(edit->x(), units.x(21 + 35 * column));
                        }
                    }
                }
            }
            QVERIFY(cell(b_cell(0))->x() > cell(a_cell(0, n - 1))->geometry().right());
            QVERIFY(dialog_->geometry().contains(cell(b_cell(n - 1))->geometry().bottomRight() +
                                                 dialog_->pos()));
        }
    }

    void opens_with_the_stored_cells_tooltips_and_the_focus_on_the_first_cell() {
        // The cells and the trig mode are set before open(), since the window takes them over when
        // it opens.
        linear_system_cells.a[0][0][0] = '7';
        linear_system_cells.b[5][0] = '9';
        preferences().trig_mode = TrigMode::radians;
        open(6);
        QCOMPARE(cell(a_cell(0, 0))->text(), QStringLiteral("7"));
        QCOMPARE(cell(b_cell(5))->text(), QStringLiteral("9"));
        QVERIFY(dialog_->is_checked(radians_button));
        QVERIFY(!dialog_->is_checked(degrees_button));
        QVERIFY(!dialog_->is_enabled(linear_debug_button));
        QVERIFY(!dialog_->control(linear_tab_button)->isVisible());
        // Retried because the focus and the selection may settle only after the window has become
        // active.
        QTRY_VERIFY(focused_with_all_selected(a_cell(0, 0)));
        const std::pair<int, const char*> tips[] = {
            {linear_solve_button, "Solve the Linear System of Equations"},
            {linear_debug_button, "Gives more information on syntax errors."},
            {linear_clear_button, "Clear all cells in the system of equations."},
            {linear_help_button, "Help on Linear Systems of Equations"},
            {linear_done_button, "Exit Solving Linear Systems of Equations"},
            {degrees_button, "Trig. Functions use Angles in Degrees"},
            {radians_button, "Trig. Functions use Angles in Radians"},
            // The string of the main window's Ax=b button, which has the same number.
            {a_cell(5, 0), "Solving a System of Equations"},
        };
        for (const auto& [id, tip] : tips) {
            QCOMPARE(dialog_->control(id)->toolTip(), QString::fromLatin1(tip));
        }
        QVERIFY(cell(a_cell(0, 0))->toolTip().isEmpty());
        click(degrees_button);
        // The button writes the preference at once; neither Solve nor Done is needed.
        QCOMPARE(preferences().trig_mode, TrigMode::degrees);
    }

    // The solution is {2, 3, -1}: the first row gives 2*2 + 3 + 1 = 8. The determinant is -1.
    void solves_a_three_by_three_system_from_typed_cells() {
        open(3);
        type_system({{"2", "1", "-1", "8"}, {"-3", "-1", "2", "-11"}, {"-2", "1", "2", "-3"}});
        const ShownResults shown = solve_and_read_results();
        QCOMPARE(shown.x, QStringLiteral("2\r\n3\r\n-1"));
        QCOMPARE(shown.x_lines, 3);
        // Compared with a tolerance, as elimination in floating point need not give exactly -1.
        QVERIFY(std::abs(shown.determinant.toDouble() + 1.0) < 1e-12);
        QCOMPARE(shown.b, QStringLiteral("8\r\n-11\r\n-3"));
        QVERIFY(shown.a.startsWith(QStringLiteral("2.00000000000000       \t")));
        QVERIFY(shown.lines_up);
        // Solve stores the texts as typed, not the computed values, so the next window can show
        // them again.
        QCOMPARE(QString::fromLatin1(linear_system_cells.a[1][0]), QStringLiteral("-3"));
        QCOMPARE(QString::fromLatin1(linear_system_cells.b[2]), QStringLiteral("-3"));
        QVERIFY(!dialog_->is_enabled(linear_debug_button));
    }

    void results_reopen_in_every_new_format() {
        open(2);
        type_system({{"1", "2", "5"}, {"3", "4", "6"}});
        std::vector<ShownResults> shown;
        bool small_font_offered = true;
        // First window: F&mt, precision 6, E format; second: F&mt cancelled; third: OK.
        std::function<void(QWidget*)> on_results = [&](QWidget* modal) {
            auto* results = qobject_cast<TemplateDialog*>(modal);
            shown.push_back(read_results(*results));
            if (shown.size() == 3) {
                // Nothing is armed on the third pass, so Escape ends the chain and the click on
                // Solve returns.
                QTest::keyClick(results, Qt::Key_Escape);
                return;
            }
            const bool first = shown.size() == 1;
            // The flag is copied because it is local to this call of the outer handler, while the
            // inner one runs later.
            when_modal_opens([&, first](QWidget* format_modal) {
                auto* format = qobject_cast<TemplateDialog*>(format_modal);
                small_font_offered = format->is_enabled(small_font_box);
                if (first) {
                    QTest::keyClicks(format->control(precision_list), QStringLiteral("6"));
                    QTest::mouseClick(format->control(e_format_button), Qt::LeftButton);
                }
                // Escape closes the format window on both passes, yet the first pass expects its
                // choices to last: they take effect when made, not on closing.
                QTest::keyClick(format, Qt::Key_Escape);
                // Armed only now, when the format window is already open, so that the next modal
                // window it meets is the reopened results window.
                when_modal_opens(on_results);
            });
            QTest::mouseClick(results->control(format_button), Qt::LeftButton);
        };
        when_modal_opens(on_results);
        click(linear_solve_button);

        QCOMPARE(static_cast<int>(shown.size()), 3);
        QVERIFY(!small_font_offered);
        // Worked by hand: -4 + 2*4.5 = 5 and 3*(-4) + 4*4.5 = 6.
        QCOMPARE(shown[0].x, QStringLiteral("-4\r\n4.5"));
        QCOMPARE(shown[1].x, QStringLiteral("-4.000000E+000\r\n4.500000E+000"));
        // With precision 6 the number 1 takes 13 characters, as 1.000000E+000, so a first column
        // of 19 before the tab includes its padding.
        QCOMPARE(shown[1].a.section(QLatin1Char('\t'), 0, 0).size(), 6 + 13);
        QCOMPARE(shown[2].x, shown[1].x);
        QCOMPARE(preferences().answer_format.precision, 6);
    }

    void each_rejection_names_its_cell_and_focuses_it() {
        struct Rejection {
            int row;
            int column;  // -1 for {b}
            QString text;
            bool radians;
            const char* message;
            bool debug;
        };
        // Rows and columns count from 0 here but from 1 in the messages, so {1, 0} is reported as
        // row 2, column 1. The last text has 255 digits and a "+", 256 characters in all, and must
        // be refused for its length, not for the dangling operator.
        const Rejection rejections[] = {
            {2, -1, QStringLiteral("  "), false, "Field is blank in vector b at row 3", false},
            {0, 1, QStringLiteral("2*("), false,
             "Syntax Error in expression in matrix A at row 1, column 2", true},
            {1, 0, QStringLiteral("3+2i"), false,
             "Trig. Mode MUST be set to Radians when Complex expressions are present in matrix A "
             "at row 2, column 1",
             false},
            {0, 0, QString(255, QLatin1Char('1')).append(QStringLiteral("+")), true,
             "Too Many Characters Input in matrix A at row 1, column 1", false},
        };
        for (const Rejection& rejection : rejections) {
            preferences().trig_mode = rejection.radians ? TrigMode::radians : TrigMode::degrees;
            open(3);
            // A valid identity system, so that the one cell replaced below is the only reason for
            // a rejection.
            type_system({{"1", "0", "0", "1"}, {"0", "1", "0", "1"}, {"0", "0", "1", "1"}});
            const int id = rejection.column < 0 ? b_cell(rejection.row)
                                                : a_cell(rejection.row, rejection.column);
            cell(id)->setText(rejection.text);  // as if pasted
            // Puts the focus on neither the first cell nor a rejected one, so both moves checked
            // below must come from Solve.
            cell(a_cell(2, 2))->setFocus();
            // While the box is up the focus has gone back to the first cell.
            QWidget* focus_under_box = nullptr;
            QString seen;
            when_modal_opens([&](QWidget* box) {
                // Lets pending events run, so that the focus is read after it has settled.
                QTest::qWait(20);
                // Read from the input window, since the application's focus is in the box at this
                // moment.
                focus_under_box = dialog_->focusWidget();
                seen = qobject_cast<QMessageBox*>(box)->text();
                qobject_cast<QMessageBox*>(box)->accept();
            });
            click(linear_solve_button);
            QCOMPARE(seen, QString::fromLatin1(rejection.message));
            QCOMPARE(focus_under_box, cell(a_cell(0, 0)));
            QTRY_VERIFY(focused_with_all_selected(id));
            // Of the four rejections only the syntax error has a position to show, so only it
            // enables Debug.
            QCOMPARE(dialog_->is_enabled(linear_debug_button), rejection.debug);
        }
    }

    void a_singular_system_shows_no_results() {
        open(2);
        // The second row of [A] is twice the first, so the determinant is 1*4 - 2*2 = 0.
        type_system({{"1", "2", "1"}, {"2", "4", "1"}});
        bool results_opened = false;
        QObject* watch = nullptr;
        accept_next_message_box([&](const QString& text) {
            QCOMPARE(text, QStringLiteral("The matrix is singular or is ill-conditioned!"));
            // Armed inside the box's handler, not before the click, or it would catch the error
            // box itself.
            watch = when_modal_opens([&](QWidget* modal) {
                results_opened = true;
                modal->close();
            });
        });
        click(linear_solve_button);
        // Gives a results window that opens late the time to be noticed.
        QTest::qWait(20);
        QVERIFY(!results_opened);
        // The check above returns if the watch has fired, so here it is still waiting. Left in
        // place, it would close the first modal window of a later test.
        delete watch;
    }

    void debug_shows_the_caret_under_the_error_and_gives_the_cell_back() {
        open(2);
        type_system({{"1", "2", "5"}, {"3", "4+*2", "6"}});
        QCOMPARE(solve_rejected(),
                 QStringLiteral("Syntax Error in expression in matrix A at row 2, column 2"));
        QVERIFY(dialog_->is_enabled(linear_debug_button));
        QString expression_line;
        QString caret_line;
        when_modal_opens([&](QWidget* modal) {
            auto* debug = qobject_cast<TemplateDialog*>(modal);
            expression_line = text_of(*debug, debug_expression_line);
            caret_line = text_of(*debug, debug_caret_line);
            debug->send_command(ok_command);
        });
        // Moves the focus away from the faulty cell, so the last focus check proves that Debug
        // brings it back.
        cell(a_cell(0, 0))->setFocus();
        click(linear_debug_button);
        QCOMPARE(expression_line, QStringLiteral("4+*2"));
        QVERIFY(engine.error.position >= 0);
        QCOMPARE(caret_line.size(), expression_line.size());
        // The caret line is as long as the expression, and its "^" stands at the error position
        // counted from 0, so the two line up in a font of equal widths.
        QCOMPARE(caret_line.indexOf(QLatin1Char('^')), engine.error.position);
        QTRY_VERIFY(focused_with_all_selected(a_cell(1, 1)));

        // A blank cell leaves nothing for Debug.
        type(a_cell(1, 1), QStringLiteral("4"));
        type(b_cell(0), QStringLiteral(" "));
        QCOMPARE(solve_rejected(), QStringLiteral("Field is blank in vector b at row 1"));
        QVERIFY(!dialog_->is_enabled(linear_debug_button));
    }

    void enter_walks_the_cells_and_wraps_after_the_last() {
        open(2);
        // Row by row through [A], then down {b}, then back to the start. The first cell is listed
        // twice to check the wrap.
        const int order[] = {a_cell(0, 0), a_cell(0, 1), a_cell(1, 0), a_cell(1, 1),
                             b_cell(0),    b_cell(1),    a_cell(0, 0)};
        QTRY_COMPARE(QApplication::focusWidget(), cell(order[0]));
        for (std::size_t i = 1; i < std::size(order); ++i) {
            // The key goes to whichever widget has the focus, as with a real keyboard, so the walk
            // depends on each step having landed correctly. It ends on the first cell, where the
            // Tab loop then starts.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), cell(order[i]));
        }
        // Tab takes the same way: the cells are the only stops.
        for (std::size_t i = 1; i < std::size(order); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), cell(order[i]));
        }
    }

    void hidden_rows_keep_their_texts_and_only_solve_and_clear_all_store() {
        open(6);
        for (int row = 0; row < 6; ++row) {
            for (int column = 0; column < 6; ++column) {
                // Twice the identity matrix, so the system can be solved, and with {b} = 1 to 6
                // each row is recognisable later.
                type(a_cell(row, column),
                     row == column ? QStringLiteral("2") : QStringLiteral("0"));
            }
            type(b_cell(row), QString::number(row + 1));
        }
        (void)solve_and_read_results();
        click(linear_done_button);
        QVERIFY(!dialog_->isVisible());

        open(3);
        QCOMPARE(cell(b_cell(2))->text(), QStringLiteral("3"));
        QCOMPARE(cell(b_cell(4))->text(), QString());  // hidden, not filled
        type(a_cell(0, 0), QStringLiteral("4"));
        type(a_cell(0, 1), QStringLiteral("1"));
        (void)solve_and_read_results();
        // Typed after the last Solve and left with Escape, so this text must not be stored; the
        // next window has to show the solved "4".
        type(a_cell(0, 0), QStringLiteral("typed, not solved"));
        QTest::keyClick(cell(a_cell(0, 0)), Qt::Key_Escape);
        QVERIFY(!dialog_->isVisible());

        open(6);
        QCOMPARE(cell(a_cell(0, 0))->text(), QStringLiteral("4"));
        QCOMPARE(cell(a_cell(0, 1))->text(), QStringLiteral("1"));
        // The 3 by 3 window stored its own cells without touching those it hides, so row 6 still
        // has its values from the first Solve.
        QCOMPARE(cell(a_cell(5, 5))->text(), QStringLiteral("2"));
        QCOMPARE(cell(b_cell(5))->text(), QStringLiteral("6"));

        dialog_.reset();
        open(2);
        // Clear All reaches beyond the visible 2 by 2 cells: the loop below expects {b} and the
        // diagonal to be empty in all six rows, stored without a Solve.
        click(linear_clear_button);
        QCOMPARE(cell(a_cell(0, 0))->text(), QString());
        click(linear_done_button);
        for (int row = 0; row < 6; ++row) {
            QCOMPARE(linear_system_cells.b[row][0], '\0');
            QCOMPARE(linear_system_cells.a[row][row][0], '\0');
        }
    }

    void results_window_shows_no_tooltips_of_other_windows() {
        open(2);
        type_system({{"1", "0", "1"}, {"0", "1", "1"}});
        QStringList tips;
        QString title;
        when_modal_opens([&](QWidget* modal) {
            auto* results = qobject_cast<TemplateDialog*>(modal);
            title = results->windowTitle();
            // int{} gives the list a single element type, which the loop needs to deduce it from
            // identifiers of different enumerations.
            for (const int id : {int{results_a_field}, int{results_b_field}, int{format_button}}) {
                tips << results->control(id)->toolTip();
            }
            results->send_command(ok_command);
        });
        click(linear_solve_button);
        QCOMPARE(title, QStringLiteral("Solution of [A]{x}={b}:  a Linear System of Equations"));
        QCOMPARE(tips, (QStringList{QString(), QString(), QString()}));
    }

    // Through the main window: the chooser's number stays even when it is cancelled, and the
    // main window shows the trig mode the input window left.
    void chooser_sets_the_number_at_once_and_opens_the_layout_for_it() {
        DataSaver saver(preferences());
        // Declared after the saver it uses, so it is destroyed before it.
        MainDialog main(saver, preferences());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QCOMPARE(preferences().unknown_count, 2);
        int selected_on_open = -1;
        QString chooser_title;
        when_modal_opens([&](QWidget* modal) {
            auto* chooser = qobject_cast<TemplateDialog*>(modal);
            chooser_title = chooser->windowTitle();
            selected_on_open = chooser->selected_item(unknown_count_list);
            // Two steps down from entry 0 select entry 2, which means 4 unknowns, as the list
            // starts at 2. Escape then closes the chooser without undoing that.
            QTest::keyClick(chooser->control(unknown_count_list), Qt::Key_Down);
            QTest::keyClick(chooser->control(unknown_count_list), Qt::Key_Down);
            QTest::keyClick(chooser, Qt::Key_Escape);
        });
        QTest::mouseClick(main.control(systems_button), Qt::LeftButton);
        QCOMPARE(chooser_title, QStringLiteral("Solving a System of Equations"));
        QCOMPARE(selected_on_open, 0);
        QCOMPARE(preferences().unknown_count, 4);

        QString input_title;
        when_modal_opens([&](QWidget* modal) {
            auto* chooser = qobject_cast<TemplateDialog*>(modal);
            selected_on_open = chooser->selected_item(unknown_count_list);
            // Armed before the click on the linear button below, because that click opens the
            // input window.
            when_modal_opens([&](QWidget* input_modal) {
                auto* input = qobject_cast<TemplateDialog*>(input_modal);
                input_title = input->windowTitle();
                QVERIFY(!chooser->isVisible());
                QTest::mouseClick(input->control(radians_button), Qt::LeftButton);
                QTest::mouseClick(input->control(linear_done_button), Qt::LeftButton);
            });
            QTest::mouseClick(chooser->control(linear_button), Qt::LeftButton);
        });
        QTest::mouseClick(main.control(systems_button), Qt::LeftButton);
        QCOMPARE(selected_on_open, 2);
        QCOMPARE(input_title, QStringLiteral("Solve [A]{x}={b}: 4 Equations & 4 Unknowns"));
        // The mode was changed in the input window only, so the main window must have read the
        // preference again on return.
        QVERIFY(main.is_checked(radians_button));
        QVERIFY(!main.is_checked(degrees_button));
        main.send_command(exit_button);
    }

  private:
    // Top of the first cell row in dialog units; the 3 by 3 layout starts one unit higher than the
    // others.
    static int first_row(int n) { return n == 3 ? 43 : 44; }
};

}  // namespace numora::testing

// Supplies main() with a QApplication and runs the private slots. The .moc include after it is
// needed because a class with Q_OBJECT is defined in a source file here.
QTEST_MAIN(numora::testing::LinearDialogsTest)
#include "linear_dialogs_test.moc"
