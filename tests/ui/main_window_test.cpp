// SPDX-License-Identifier: MIT
// The main window driven as a person uses it: keys and clicks on its controls by number.

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>
#include <QtTest>
#include <memory>

#include "engine/engine_state.h"
#include "platform/computation.h"
#include "storage/preferences.h"
#include "tests/ui/ui_test_support.h"
#include "ui/layouts/answer_format_dialog.h"
#include "ui/layouts/debug_dialog.h"
#include "ui/layouts/main_dialog.h"
#include "ui/logic/main_window_state.h"
#include "ui/session/data_saver.h"
#include "ui/toolkit/list_box.h"
#include "ui/toolkit/progress_dialog.h"
#include "ui/toolkit/qt_platform.h"
#include "ui/toolkit/static_text.h"
#include "ui/windows/main_dialog.h"

namespace numora::testing {

// Drives the real main dialog through Qt Test with key presses and mouse clicks, and reads the
// outcome from its controls, the engine state and the preferences. init gives every test its own
// installation, data saver and shown window, and cleanup takes them down again, while the Qt
// platform is installed once for the whole run. A modal dialog or message box holds up the call
// that opens it, so a test has to register what should happen there before it sends the key or
// click. Tests of a restart destroy the window and open another on the same saver and preferences.
class MainWindowTest : public QObject {
    Q_OBJECT

  private:
    // Needs saver_ and preferences() to be in place. It waits until the window is exposed, because
    // focus and key events mean little before that.
    void open_window() {
        window_ = std::make_unique<MainDialog>(*saver_, preferences());
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // Focus checks compare with the combo box and not with its line edit: an editable QComboBox is
    // the focus proxy of its line edit. Keys are sent to the line edit itself.
    QComboBox* expression_combo() const { return control_of<QComboBox>(*window_, expression_box); }
    QLineEdit* expression() const {
        return control_of<QComboBox>(*window_, expression_box)->lineEdit();
    }
    // Clicks into the expression box and types over what it holds.
    void type(const QString& text) const {
        QTest::mouseClick(expression(), Qt::LeftButton);
        // The first key replaces the selected text. With an empty text no key is sent, so the old
        // contents would stay.
        expression()->selectAll();
        QTest::keyClicks(expression(), text);
    }
    void enter(const QString& text) const {
        type(text);
        QTest::keyClick(expression(), Qt::Key_Return);
    }
    void click(int id) const {
        // The cast gives null for a control that is no button, and the check stops the helper
        // before a click is sent to it.
        auto* button = qobject_cast<QAbstractButton*>(window_->control(id));
        QVERIFY(button != nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Picks a drop-down entry by typing its first letters, as a person does with the keyboard.
    void choose(int id, const QString& start) const {
        // The list joins keys that follow each other quickly into one search, so the text has to
        // be the beginning of the entry, long enough to reach the wanted one.
        QTest::keyClicks(window_->control(id), start);
    }
    QString shown(int id) const { return QString::fromStdString(window_->text(id)); }
    QStringList items(int id) const {
        QStringList texts;
        for (int i = 0; i < window_->item_count(id); ++i) {
            texts << QString::fromStdString(window_->item_text(id, i));
        }
        return texts;
    }

    [[nodiscard]] Preferences& preferences() const { return installation_->preferences(); }

    // The order matters: the window refers to the saver and the preferences, and the preferences
    // live in the installation. The platform comes first and so outlives the other members.
    QtPlatform platform_;
    std::unique_ptr<TestInstallation> installation_;
    std::unique_ptr<DataSaver> saver_;
    std::unique_ptr<MainDialog> window_;

  private slots:
    // Once is enough, since platform_ belongs to the test object and lives as long as the tests
    // run. Its beep count therefore carries on from test to test.
    void initTestCase() { install_platform(platform_); }

    // Built from the inside out: the saver needs the preferences of the installation, and the
    // window needs both.
    void init() {
        installation_ = std::make_unique<TestInstallation>();
        saver_ = std::make_unique<DataSaver>(preferences());
        open_window();
    }

    void cleanup() {
        // The reverse of init. The window goes first, while the saver and the preferences it
        // refers to still exist.
        window_.reset();
        saver_.reset();
        installation_.reset();
    }

    void opens_with_its_title_tooltips_and_focus() {
        QCOMPARE(window_->windowTitle(),
                 QStringLiteral("-- Numora -- A Calculator for Engineers and Scientists"));
        QCOMPARE(window_->control(exit_button)->toolTip(), QStringLiteral("Exit Progam"));
        QCOMPARE(window_->control(base_converter_button)->toolTip(),
                 QStringLiteral("Binary/Hexidecimal/Octal Converter"));
        QVERIFY(window_->control(answer_box)->toolTip().isEmpty());
        QVERIFY(!window_->windowIcon().isNull());
        QVERIFY(!window_->is_enabled(debug_button));
        // The focus may arrive a little after the window is exposed, so the comparison is repeated
        // while events are processed.
        QTRY_COMPARE(window_->focusWidget(), expression_combo());
    }

    void equals_and_enter_evaluate_and_store_the_history() {
        type(QStringLiteral("1+2"));
        click(equals_button);
        QCOMPARE(shown(answer_box), QStringLiteral("3"));
        // The Return key takes the same way as the equals button. The newer entry then stands
        // above the older one.
        enter(QStringLiteral("6 * 7"));
        QCOMPARE(shown(answer_box), QStringLiteral("42"));
        QCOMPARE(items(expression_box), (QStringList{"6 * 7", "1+2"}));
        // Storing the history did not touch what was typed.
        QCOMPARE(expression()->text(), QStringLiteral("6 * 7"));
        // F2 clears, and the focus is back for typing.
        QTest::keyClick(expression(), Qt::Key_F2);
        QCOMPARE(expression()->text(), QString());
        QCOMPARE(shown(answer_box), QString());
    }

    // As in a terminal: Up walks back from the newest entry, Down forward again and on to what
    // was being typed; the list itself keeps its order.
    void up_recalls_the_newest_entry_then_older_ones_and_down_comes_back() {
        enter(QStringLiteral("1+1"));
        enter(QStringLiteral("2+2"));
        enter(QStringLiteral("3+3"));
        // Unfinished text has to survive the walk through the history, so it is typed but not
        // evaluated.
        type(QStringLiteral("draft"));
        const QStringList seen_by_keys = [this] {
            QStringList seen;
            // With three entries the fourth Up has nowhere to go and stays on 1+1. On the way back
            // the third Down brings the draft, and the fourth stays on it.
            for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down,
                                      Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}) {
                QTest::keyClick(expression(), key);
                seen << expression()->text();
            }
            return seen;
        }();
        QCOMPARE(seen_by_keys,
                 (QStringList{"3+3", "2+2", "1+1", "1+1", "2+2", "3+3", "draft", "draft"}));
        QCOMPARE(items(expression_box), (QStringList{"3+3", "2+2", "1+1"}));
        // Two steps up from the draft lead past 3+3 to 2+2, and Return evaluates the recalled
        // entry to 4.
        QTest::keyClick(expression(), Qt::Key_Up);
        QTest::keyClick(expression(), Qt::Key_Up);
        QTest::keyClick(expression(), Qt::Key_Return);
        QCOMPARE(shown(answer_box), QStringLiteral("4"));
        // After an evaluation Up starts again from the newest.
        QTest::keyClick(expression(), Qt::Key_Up);
        // The repeated 2+2 differs from 3+3, the newest until then, and was stored on top. One Up
        // finds it there; a walk continued from the old place would have gone further down the
        // list.
        QCOMPARE(expression()->text(), QStringLiteral("2+2"));
    }

    // Alt+T deletes the variables, Alt+O opens About: the two keys are apart now.
    void delete_and_about_have_keys_of_their_own() {
        int layout_id = 0;
        // Registered before the key is sent, because the dialog runs its own event loop. It notes
        // the layout number and closes the dialog, which lets the interrupted code go on.
        when_modal_opens([&layout_id](QWidget* modal) {
            layout_id = qobject_cast<TemplateDialog*>(modal)->layout().id;
            modal->close();
        });
        QTest::keyClick(expression(), Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(layout_id, 158);
        QTRY_COMPARE(window_->focusWidget(), expression_combo());
        // layout_id still holds 158 from About, so the comparison with 153 passes only when this
        // second dialog has really opened. Closing it without OK deletes nothing.
        when_modal_opens([&layout_id](QWidget* modal) {
            layout_id = qobject_cast<TemplateDialog*>(modal)->layout().id;
            modal->close();
        });
        window_->activateWindow();  // the offscreen platform leaves that to a window manager
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
        QTest::keyClick(expression(), Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(layout_id, 153);
    }

    // The trig mode's keys change the mode and leave the focus where the typing goes on, at
    // once: what is typed right after the key lands in the expression.
    void trig_keys_give_the_focus_back_to_the_expression() {
        enter(QStringLiteral("sin(90)"));
        QTest::keyClick(expression(), Qt::Key_R, Qt::AltModifier);
        QVERIFY(window_->is_checked(radians_button));
        QVERIFY(shown(answer_box).startsWith(QStringLiteral("0.893996")));
        QCOMPARE(window_->focusWidget(), expression_combo());
        QTest::keyClick(expression(), Qt::Key_S, Qt::AltModifier);
        QVERIFY(window_->is_checked(degrees_button));
        QCOMPARE(window_->focusWidget(), expression_combo());
        // From here on the keys go to whichever widget has the focus, not to the line edit by
        // name, so lost focus would make the test fail. End puts the cursor behind the text, and
        // the input becomes sin(90)*2, which is 2 in degrees.
        QTest::keyClick(window_->focusWidget(), Qt::Key_End);
        QTest::keyClicks(window_->focusWidget(), QStringLiteral("*2"));
        QTest::keyClick(window_->focusWidget(), Qt::Key_Return);
        QCOMPARE(shown(answer_box), QStringLiteral("2"));
    }

    // Ctrl+L from any control: the expression box, its text selected to type over.
    void ctrl_l_goes_back_to_the_expression_from_anywhere() {
        enter(QStringLiteral("6*7"));
        for (const int id : {int{variable_list}, int{format_button}, int{category_list}}) {
            // The focus is first moved away and checked, so that its return is an effect of the
            // key. The key is sent to that control, as the shortcut has to work from there.
            window_->control(id)->setFocus();
            QTRY_COMPARE(window_->focusWidget(), window_->control(id));
            QTest::keyClick(window_->control(id), Qt::Key_L, Qt::ControlModifier);
            QCOMPARE(window_->focusWidget(), expression_combo());
            QCOMPARE(expression()->selectedText(), QStringLiteral("6*7"));
        }
    }

    // A long line of the variable list: no horizontal scroll bar, the whole line in its tooltip;
    // and the list shows a frame in the highlight colour while it has the focus.
    void the_variable_list_shows_long_lines_in_a_tooltip_and_its_focus() {
        // Set before the evaluation so that the value is written with exponent: -1/7 gives
        // -1.42857142857... E-001, and behind a name of ten letters this is wider than the list.
        preferences().answer_format.e_format = true;
        enter(QStringLiteral("abcdefghij=-1/7"));
        auto* list = control_of<ListBox>(*window_, variable_list);
        const QString line = list->item(0)->text();
        QVERIFY2(line.startsWith(QStringLiteral("abcdefghij=-1.42857142857")), qPrintable(line));
        QVERIFY(line.endsWith(QStringLiteral("E-001")));
        QVERIFY(list->is_cut(0));
        QVERIFY(!list->horizontalScrollBar()->isVisible());
        const QRect first = list->visualItemRect(list->item(0));
        // The tooltip event is built by hand and sent to the viewport, so the test needs no
        // resting mouse pointer and no waiting time. It carries the same point twice, in viewport
        // and in screen coordinates.
        QHelpEvent hover(QEvent::ToolTip, first.center(),
                         list->viewport()->mapToGlobal(first.center()));
        QApplication::sendEvent(list->viewport(), &hover);
        QTRY_COMPARE(QToolTip::text(), line);
        QToolTip::hideText();

        const QColor highlight = list->palette().color(QPalette::Highlight);
        // A point on the left edge near the bottom. The single row is at the top, so the colour of
        // its selection can't be mistaken for the frame.
        const QPoint left_edge(0, list->viewport()->height() - 2);
        // Checked without the focus first; otherwise a frame drawn all the time would pass the
        // comparison at the end.
        QVERIFY(list->viewport()->grab().toImage().pixelColor(left_edge) != highlight);
        // The focus comes by Tab from the category list, which also checks that the variable list
        // is the next stop for the keyboard.
        window_->control(category_list)->setFocus();
        QTest::keyClick(window_->control(category_list), Qt::Key_Tab);
        QTRY_COMPARE(window_->focusWidget(), list);
        QCOMPARE(list->viewport()->grab().toImage().pixelColor(left_edge), highlight);
    }

    // No source unit is picked: the category starts with Centigrade, so 100 becomes 212. The
    // answer box is greyed while its conversion is shown beside it, yet keeps its value.
    void picked_units_convert_the_answer() {
        enter(QStringLiteral("100"));
        choose(category_list, QStringLiteral("Temperature"));
        QCOMPARE(shown(category_list), QStringLiteral("Temperature"));
        QVERIFY(!window_->is_enabled(answer_box));
        choose(to_unit_list, QStringLiteral("F"));
        QCOMPARE(shown(to_unit_list), QStringLiteral("Fahrenheit (F)"));
        QCOMPARE(shown(answer_box), QStringLiteral("100"));
        QCOMPARE(shown(units_box), QStringLiteral("212"));
    }

    void trig_mode_buttons_switch_and_evaluate_again() {
        enter(QStringLiteral("sin(90)"));
        QCOMPARE(shown(answer_box), QStringLiteral("1"));
        click(radians_button);
        QVERIFY(window_->is_checked(radians_button));
        QVERIFY(!window_->is_checked(degrees_button));
        QVERIFY(shown(answer_box).startsWith(QStringLiteral("0.893996")));
        click(degrees_button);
        QCOMPARE(shown(answer_box), QStringLiteral("1"));
    }

    void assignments_show_in_the_variable_list() {
        enter(QStringLiteral("radius=2"));
        // 2*(1-2i) is 2-4i and takes two rows. The newest variable is on top, and its first row is
        // the current one.
        enter(QStringLiteral("c=radius*(1-2i)"));
        QCOMPARE(items(variable_list), (QStringList{"c=2", "       -4 i", "radius=2"}));
        QCOMPARE(control_of<QListWidget>(*window_, variable_list)->currentRow(), 0);
    }

    void complex_answer_changes_captions_and_forces_radians() {
        enter(QStringLiteral("sqrt(-4+0i)+1"));
        QCOMPARE(shown(answer_group), QStringLiteral("Real Component"));
        QCOMPARE(shown(units_group), QStringLiteral("Imaginary Component"));
        // A screen reader hears the boxes by their captions of the moment.
        QCOMPARE(window_->control(answer_box)->accessibleName(), QStringLiteral("Real Component"));
        QCOMPARE(window_->control(units_box)->accessibleName(),
                 QStringLiteral("Imaginary Component"));
        QCOMPARE(shown(answer_box), QStringLiteral("1"));
        QCOMPARE(shown(units_box), QStringLiteral("2"));
        QVERIFY(window_->is_checked(radians_button));
        QVERIFY(!window_->is_enabled(degrees_button));
        QVERIFY(!window_->is_enabled(category_list));
        // A real answer brings back the captions and the unit lists but not the degrees, which the
        // user has to choose again.
        enter(QStringLiteral("2"));
        QCOMPARE(shown(answer_group), QStringLiteral("Answer"));
        QCOMPARE(shown(units_group), QStringLiteral("Units Conversion"));
        QVERIFY(window_->is_checked(radians_button));
    }

    void failed_input_beeps_and_debug_shows_the_caret_in_both_layouts() {
        for (const bool small : {false, true}) {
            // The open window keeps its layout. The preference is read when the Debug dialog
            // opens, so one window can show both of its layouts.
            preferences().small_font = small;
            const int beeps = platform_.beep_count();
            enter(QStringLiteral("12+3*/4"));
            QCOMPARE(shown(answer_box), QStringLiteral("Error in expression"));
            QCOMPARE(platform_.beep_count(), beeps + 1);
            QVERIFY(window_->is_enabled(debug_button));

            QString expression_line;
            QString caret_line;
            bool lines_up = false;
            bool aligned = false;
            bool cut_marked = false;
            int layout_id = 0;
            // The dialog is gone once the key press returns, so everything is copied into locals
            // here and compared later. A failed check inside this function would leave only the
            // function, not the test.
            when_modal_opens([&](QWidget* modal) {
                auto* debug = qobject_cast<TemplateDialog*>(modal);
                layout_id = debug->layout().id;
                expression_line = QString::fromStdString(debug->text(debug_expression_line));
                caret_line = QString::fromStdString(debug->text(debug_caret_line));
                auto* line = control_of<QLabel>(*debug, debug_expression_line);
                auto* caret = control_of<QLabel>(*debug, debug_caret_line);
                // The caret stands under its character only if both lines use the same font, all
                // characters are equally wide and both labels start at the same x.
                lines_up = line->font() == caret->font() &&
                           one_advance(line->font(), expression_line + caret_line) &&
                           one_advance(debug->font(), printable_ascii());
                aligned = line->x() == caret->x();
                // In a font too wide for its place the line would be cut: it says so.
                auto* shown = qobject_cast<StaticText*>(line);
                // Done after the other readings because it changes the label. It gets the width of
                // three characters for an expression of seven, so the text has to end in an
                // ellipsis and the tooltip has to hold the whole of it.
                shown->resize(shown->fontMetrics().horizontalAdvance(QStringLiteral("12+")),
                              shown->height());
                cut_marked =
                    shown->text().endsWith(QChar(0x2026)) && shown->toolTip() == shown->full_text();
                debug->send_command(ok_command);
            });
            QTest::keyClick(expression(), Qt::Key_F3);
            QCOMPARE(layout_id, small ? 159 : 134);
            QCOMPARE(expression_line, QStringLiteral("12+3*/4"));
            // Needed for the next line: indexOf gives -1 when there is no caret, and this would
            // match a position of -1.
            QVERIFY(engine.error.position >= 0);
            QCOMPARE(caret_line.indexOf(QLatin1Char('^')), engine.error.position);
            QVERIFY(cut_marked);
            QVERIFY(lines_up);
            QVERIFY(aligned);
            QTRY_COMPARE(window_->focusWidget(), expression_combo());
        }
        // After a success F3 opens nothing.
        enter(QStringLiteral("1"));
        QVERIFY(!window_->is_enabled(debug_button));
        bool opened = false;
        // No dialog is expected here, so the watcher is still waiting at the end. It is deleted,
        // or it would act on a later dialog through references to locals that are gone.
        QObject* watch = when_modal_opens([&](QWidget* modal) {
            opened = true;
            modal->close();
        });
        QTest::keyClick(expression(), Qt::Key_F3);
        QVERIFY(!opened);
        delete watch;
    }

    void answer_format_changes_precision_and_e_format() {
        enter(QStringLiteral("1/3"));
        when_modal_opens([](QWidget* modal) {
            auto* format = qobject_cast<TemplateDialog*>(modal);
            // Typing 4 picks the precision, and together with the E format 1/3 becomes
            // 3.3333E-001. Escape closes the dialog without taking back either change.
            QTest::keyClicks(format->control(precision_list), QStringLiteral("4"));
            QTest::mouseClick(format->control(e_format_button), Qt::LeftButton);
            QVERIFY(format->is_enabled(small_font_box));
            QTest::keyClick(format, Qt::Key_Escape);  // changes stay
        });
        click(format_button);
        QCOMPARE(preferences().answer_format.precision, 4);
        QVERIFY(preferences().answer_format.e_format);
        QCOMPARE(shown(answer_box), QStringLiteral("3.3333E-001"));
    }

    void small_font_reopens_the_window_with_everything_kept() {
        enter(QStringLiteral("k=5"));
        choose(category_list, QStringLiteral("Length"));
        // Moved away from where it opened, so the position of the second window can come only from
        // what was saved on closing.
        window_->move(140, 90);
        const int normal_width = window_->width();
        when_modal_opens([](QWidget* modal) {
            auto* format = qobject_cast<TemplateDialog*>(modal);
            QTest::mouseClick(format->control(small_font_box), Qt::LeftButton);
            QTest::mouseClick(format->control(ok_command), Qt::LeftButton);
        });
        click(format_button);
        QVERIFY(!window_->isVisible());
        QVERIFY(main_window_state.restart_main_window);

        // What the main-window loop does next.
        window_.reset();
        open_window();
        QCOMPARE(window_->layout().id, 155);
        QCOMPARE(window_->pos(), QPoint(140, 90));
        QCOMPARE(items(expression_box), (QStringList{"k=5"}));
        QCOMPARE(items(variable_list), (QStringList{"k=5"}));
        QCOMPARE(shown(category_list), QStringLiteral("Length or Distance"));
        QVERIFY(window_->width() < normal_width);
    }

    void empty_history_asks_and_both_answers_evaluate() {
        enter(QStringLiteral("2+2"));
        // Emptied so that the 4 shows a new evaluation. Cancel keeps the entry, OK removes it, and
        // the expression box is evaluated in both cases.
        window_->set_text(answer_box, "");
        click_in_next_modal(cancel_command);
        click(empty_history_button);
        QCOMPARE(window_->item_count(expression_box), 1);
        QCOMPARE(shown(answer_box), QStringLiteral("4"));

        window_->set_text(answer_box, "");
        click_in_next_modal(ok_command);
        click(empty_history_button);
        QCOMPARE(window_->item_count(expression_box), 0);
        QCOMPARE(shown(answer_box), QStringLiteral("4"));
    }

    void delete_variables_asks_and_only_ok_deletes() {
        enter(QStringLiteral("a=1"));
        // Leaves an expression in the box that needs the variable: after Cancel it still gives 2,
        // after OK the evaluation that follows fails.
        enter(QStringLiteral("a+1"));
        click_in_next_modal(cancel_command);
        click(delete_variables_button);
        QCOMPARE(window_->item_count(variable_list), 1);
        QCOMPARE(shown(answer_box), QStringLiteral("2"));

        int layout_id = 0;
        when_modal_opens([&](QWidget* modal) {
            auto* confirm = qobject_cast<TemplateDialog*>(modal);
            layout_id = confirm->layout().id;
            // Return goes to the dialog and not to a button, which checks that OK is the default.
            QTest::keyClick(confirm, Qt::Key_Return);  // OK is the default
        });
        click(delete_variables_button);
        QCOMPARE(layout_id, 153);
        QCOMPARE(window_->item_count(variable_list), 0);
        QCOMPARE(shown(answer_box), QStringLiteral("Error in expression"));
    }

    void closing_and_starting_again_keeps_the_state() {
        enter(QStringLiteral("mass=70"));
        enter(QStringLiteral("mass*9.81"));
        choose(category_list, QStringLiteral("Force"));
        // Escape closes the window for good. The restart flag stays off, unlike after a change of
        // font.
        QTest::keyClick(expression(), Qt::Key_Escape);
        QVERIFY(!window_->isVisible());
        QVERIFY(!main_window_state.restart_main_window);

        window_.reset();
        // Reads the files again, so the new window shows what was written to disk and not what was
        // left in memory.
        installation_->load();
        open_window();
        QCOMPARE(items(expression_box), (QStringList{"mass*9.81", "mass=70"}));
        QCOMPARE(items(variable_list), (QStringList{"mass=70"}));
        QCOMPARE(shown(category_list), QStringLiteral("Force"));
    }

    // A text of several lines pasted into the box is one line there, evaluated and stored so.
    void a_pasted_text_of_several_lines_becomes_one_line() {
        // The line break of two characters becomes one blank, and so do the tab and the final line
        // feed, which leaves a blank at the end.
        QGuiApplication::clipboard()->setText(QStringLiteral("1+1\r\n2+2\t+3\n"));
        QTest::mouseClick(expression(), Qt::LeftButton);
        expression()->selectAll();
        QTest::keySequence(expression(), QKeySequence::Paste);
        QCOMPARE(expression()->text(), QStringLiteral("1+1 2+2 +3 "));
        QTest::keyClick(expression(), Qt::Key_Return);
        // Blanks inside an expression are ignored, also between digits: 1+1 2+2 +3 is read as
        // 1+12+2+3, which is 18. The history keeps the text with its blanks.
        QCOMPARE(shown(answer_box), QStringLiteral("18"));
        QCOMPARE(items(expression_box), (QStringList{"1+1 2+2 +3 "}));
    }

    // A saved position is used where the title bar would be on the screen; elsewhere the window
    // opens in the middle of the screen.
    void a_position_off_every_screen_opens_the_window_centred() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const struct {
            WindowPosition saved;
            bool kept;
        } rows[] = {
            {{200, 150}, true},
            {{0, -999}, false},
            {{-5000, 300}, false},
            {{300, screen.bottom() - 2}, false},
        };
        for (const auto& row : rows) {
            window_.reset();
            // Set after the old window is gone and before the new one is built, which is when the
            // position is used.
            preferences().window_position = row.saved;
            open_window();
            const QString name = QStringLiteral("%1,%2").arg(row.saved.left).arg(row.saved.top);
            if (row.kept) {
                QCOMPARE(window_->pos(), QPoint(row.saved.left, row.saved.top));
            } else {
                // Centres are compared with some room, as the frame around the window and the
                // rounding of halves shift them by a few pixels.
                const QPoint off = window_->frameGeometry().center() - screen.center();
                QVERIFY2(std::abs(off.x()) <= 20 && std::abs(off.y()) <= 20, qPrintable(name));
            }
        }
    }

    // What a computation's events bring to the window is dropped: the engine is busy.
    void commands_wait_for_no_computation() {
        enter(QStringLiteral("2+2"));
        QCOMPARE(shown(answer_box), QStringLiteral("4"));
        {
            // As long as the guard exists a computation counts as running, and both Return and the
            // clear button are dropped. The block ends its life, after which the same input is
            // evaluated to 9.
            ComputationGuard computation;
            enter(QStringLiteral("3*3"));
            click(clear_button);
            QCOMPARE(shown(answer_box), QStringLiteral("4"));
            QCOMPARE(items(expression_box), (QStringList{"2+2"}));
        }
        enter(QStringLiteral("3*3"));
        QCOMPARE(shown(answer_box), QStringLiteral("9"));
    }

    void overlong_input_is_told_twice() {
        QStringList seen;
        // The second handler is registered while the first box is open, so it is ready when the
        // next one appears and the texts are collected in the order shown.
        accept_next_message_box([&](const QString& text) {
            seen << text;
            accept_next_message_box([&](const QString& second) { seen << second; });
        });
        // One character more than the 256 allowed. The control tells the user first, then the
        // evaluation reports the refused input.
        type(QString(257, QLatin1Char('1')));
        click(equals_button);
        QCOMPARE(seen, (QStringList{"Please enter no more than 256 characters.",
                                    "Too Many Characters Input"}));
        QCOMPARE(shown(answer_box), QStringLiteral("Error in expression"));
    }

    void help_opens_beside_the_window_and_closes_with_it() {
        auto open_help_windows = [] {
            int count = 0;
            for (QWidget* window : QApplication::topLevelWidgets()) {
                // Counts visible top-level windows other than the main window and an open modal
                // dialog. What remains is help; each match adds 1.
                count += window->isVisible() && window != QApplication::activeModalWidget() &&
                         qobject_cast<MainDialog*>(window) == nullptr;
            }
            return count;
        };
        QTest::keyClick(expression(), Qt::Key_F1);
        QTRY_COMPARE(open_help_windows(), 1);
        QCOMPARE(window_->focusWidget(), expression_combo());
        click(functions_button);
        QCOMPARE(open_help_windows(), 1);  // one viewer, now on the functions
        // The viewer is a window of its own, yet it has to disappear with the main window.
        window_.reset();
        QTRY_COMPARE(open_help_windows(), 0);
    }

    // Supplies the rows for the test of the same name: Qt Test runs it once per row, with init and
    // cleanup around each run.
    void cancelling_a_long_computation_re_enables_the_window_data() {
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("error_code");
        // Near 0 the sine swings very fast, which keeps the integration busy long enough for the
        // progress window to appear and be cancelled.
        QTest::newRow("integ") << QStringLiteral("integ(sin(1/(@x+0.0001))*exp(-@x),0,10000)")
                               << QStringLiteral("Integration Progress/Cancel")
                               << int{error_integ_cancelled};
        // No root anywhere: the scan would walk the whole interval.
        QTest::newRow("root") << QStringLiteral("root(2+sin(1/(@x+0.0001)),0,10000)")
                              << QStringLiteral("Root Function Progress/Cancel")
                              << int{error_root_cancelled};
    }

    void cancelling_a_long_computation_re_enables_the_window() {
        QFETCH(QString, expression);
        QFETCH(QString, caption);
        QFETCH(int, error_code);
        // The mode decides how hard the input is: at x = 0 the argument is 1/0.0001 = 10000, which
        // is about 1590 full turns in radians but fewer than 28 in degrees.
        click(radians_button);
        bool owner_disabled = false;
        QString shown_caption;
        QPoint centre_offset;
        // Evaluation doesn't return until the computation ends, so the click on Cancel has to come
        // from a timer that fires while the computation lets events through.
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [&, poll] {
            ProgressDialog* progress = platform_.progress_dialog();
            if (progress == nullptr || !progress->isVisible()) {
                return;
            }
            // Stopped before the click, so that the timer can't fire again while the click is
            // being handled.
            poll->stop();
            // This and the next two values exist only while the progress window is open, so they
            // are taken before it is cancelled.
            owner_disabled = !window_->isEnabled();
            shown_caption = progress->windowTitle();
            centre_offset = progress->frameGeometry().center() - window_->frameGeometry().center();
            QTest::mouseClick(progress->control(cancel_command), Qt::LeftButton);
        });
        poll->start(0);
        enter(expression);
        // If no progress window came up, the timer is still running. It must not outlive the
        // locals its function refers to.
        delete poll;

        QVERIFY(owner_disabled);
        QCOMPARE(shown_caption, caption);
        // One pixel is allowed because the centre of an even width or height is rounded.
        QVERIFY(std::abs(centre_offset.x()) <= 1 && std::abs(centre_offset.y()) <= 1);
        QCOMPARE(platform_.progress_dialog(), nullptr);
        // A cancelled computation ends like a failed input: the window takes input again, the
        // answer box shows the error, the engine holds the code for this kind of cancellation, and
        // the focus is back on the expression.
        QVERIFY(window_->isEnabled());
        QCOMPARE(shown(answer_box), QStringLiteral("Error in expression"));
        QCOMPARE(engine.error.code, error_code);
        QCOMPARE(window_->focusWidget(), expression_combo());
    }
};

}  // namespace numora::testing

// Makes the main function, which creates the application object and runs the private slots as
// tests. The class is declared in a source file, so its moc output has to be included below it.
QTEST_MAIN(numora::testing::MainWindowTest)
#include "main_window_test.moc"
