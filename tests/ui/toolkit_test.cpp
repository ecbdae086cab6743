// SPDX-License-Identifier: MIT
// The dialog toolkit on a layout of its own: placement in dialog units, keys, radio groups,
// typing filters, notifications and the length check.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <vector>

#include "tests/ui/ui_test_support.h"
#include "ui/toolkit/fixed_font.h"
#include "ui/toolkit/static_text.h"
#include "ui/toolkit/template_dialog.h"

namespace numora::testing {
namespace {

using enum ControlKind;

// Drives one small dialog with simulated keys and clicks and compares what its handlers were told.
// The ids here name the rows of a control table, the table makes the layout, and RecordingDialog
// shows that layout and logs its callbacks in vectors, so order and repeats count as well. Each
// test gets its own active dialog from init() and loses it in cleanup(), so no log carries over to
// the next.
enum : int {
    name_edit = 1100,
    digits_edit = 1101,
    hex_edit = 1102,
    history_box = 1103,
    kind_list = 1104,
    first_a = 1110,
    first_b = 1111,
    second_a = 1112,
    second_b = 1113,
    lone_switch = 1114,
    apply_button = 1120,
    tab_button = 1121,
    short_label = 1122,
    wrapped_label = 1123,
    evaluate_tooltip_button = 1012,  // has a tooltip in the string table
};

// The first letters differ, so typing "b" in the list can only mean index 1.
constexpr const char* kinds[] = {"alpha", "beta", "gamma"};

// The order of the rows matters: the Enter test expects digits_edit to be the tab stop after
// name_edit. A group_start flag opens a new radio group, which makes A1 and B1 one group, A2 and
// B2 another, and the switch a group of one.
constexpr ControlTemplate test_controls[] = {
    {no_control_id, group_box, "Fields", {4, 4, 120, 60}},
    {name_edit, edit, "", {8, 16, 40, 12}},
    {digits_edit, edit, "", {52, 16, 40, 12}, digits_only},
    {hex_edit, edit, "", {8, 32, 40, 12}, upper_case, 8},
    {history_box, combo_box, "", {52, 32, 60, 60}},
    {kind_list, drop_down_list, "", {8, 48, 60, 60}, style_none, 0, kinds},
    {first_a, radio_button, "A1", {130, 8, 30, 10}, group_start},
    {first_b, radio_button, "B1", {130, 20, 30, 10}},
    {second_a, radio_button, "A2", {170, 8, 30, 10}, group_start},
    {second_b, radio_button, "B2", {170, 20, 30, 10}},
    {lone_switch, radio_button, "Switch", {130, 34, 40, 10}, group_start},
    {apply_button, push_button, "&Apply", {130, 48, 40, 14}},
    {evaluate_tooltip_button, push_button, "=", {174, 48, 20, 14}},
    {tab_button, default_button, "Tab", {0, 0, 10, 10}, hidden},
    {short_label, static_text, "A caption far longer than its place", {130, 62, 40, 8}},
    {wrapped_label,
     static_text,
     "Two lines of words hold only the first part of this long text, which goes on and on",
     {4, 66, 120, 16}},
};

const DialogTemplate test_layout{900, "Toolkit", {FontFace::ui, 10}, 210, 84, test_controls, true};

// The tests press this entry as F5.
constexpr Accelerator test_accelerators[] = {{5, apply_button}};

// Records what reaches the handlers; cancel_command does not close it.
class RecordingDialog final : public TemplateDialog {
  public:
    RecordingDialog() : TemplateDialog(test_layout) { set_accelerators(test_accelerators); }

    std::vector<int> commands;
    std::vector<int> selections;
    std::vector<int> text_changes;
    int cancel_modes = 0;

  protected:
    void on_command(int id) override {
        commands.push_back(id);
        // Moving the focus gives the hidden button an effect that can be seen, so a test can check
        // both the command and where the focus went.
        if (id == tab_button) {
            focus_next_tab_stop();
        }
    }
    void on_selection_changed(int id) override { selections.push_back(id); }
    void on_text_changed(int id) override { text_changes.push_back(id); }
    void on_cancel_mode() override { ++cancel_modes; }
};

}  // namespace

// Qt Test runs the private slots as tests in the order they are declared, with init() before and
// cleanup() after each, so a new slot needs no registration.
class ToolkitTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        dialog_ = new RecordingDialog;
        dialog_->show();
        // Simulated keys and focus checks depend on an active window. A failure here keeps the
        // test's body from running.
        QVERIFY(QTest::qWaitForWindowActive(dialog_));
    }
    void cleanup() { delete dialog_; }

    void controls_stand_where_the_dialog_units_of_its_font_put_them() {
        const QFontMetrics metrics(dialog_->font());
        QCOMPARE(dialog_->font().pointSize(), 10);
        // The 52 letters divided by 26 give twice the average width, and adding 1 before halving
        // rounds it to the nearest pixel. An advance of 390 gives 15, then 16 / 2 = 8, for a true
        // average of 7.5.
        const int average = (metrics.horizontalAdvance(QStringLiteral(
                                 "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                                 26 +
                             1) /
                            2;
        const QRect name = dialog_->control(name_edit)->geometry();
        // A horizontal unit is a quarter of the average width and a vertical one an eighth of the
        // font's height; the added 2 and 4 are half the divisors and round to nearest.
        QCOMPARE(name.x(), (8 * average + 2) / 4);
        QCOMPARE(name.y(), (16 * metrics.height() + 4) / 8);
        // The right edge, 8 + 40 = 48 units, is converted and the left edge taken off. With an
        // average of 7 that is 84 - 14 = 70 pixels.
        QCOMPARE(name.width(), (48 * average + 2) / 4 - name.x());
        QCOMPARE(dialog_->width(), (210 * average + 2) / 4);
        QVERIFY(!dialog_->control(tab_button)->isVisible());
        QCOMPARE(dialog_->control(evaluate_tooltip_button)->toolTip(),
                 QStringLiteral("Evaluate the Expression"));
        QVERIFY(dialog_->control(apply_button)->toolTip().isEmpty());
    }

    void the_fixed_font_lines_up_and_a_proportional_one_gets_a_stand_in() {
        for (const int points : {8, 10, 11}) {
            QVERIFY2(one_advance(fixed_font(points), printable_ascii()),
                     qPrintable(fixed_font(points).family()));
            QCOMPARE(fixed_font(points).pointSize(), points);
        }
        const QFont proportional = QApplication::font();
        // With a monospaced desktop font there is nothing to replace, so only the second half of
        // this test is skipped; the fixed font has been checked by then.
        if (one_advance(proportional, printable_ascii())) {
            QSKIP("the desktop's font is monospaced itself");
        }
        const QFont stand_in = monospaced_font(proportional, 9);
        QVERIFY2(one_advance(stand_in, printable_ascii()), qPrintable(stand_in.family()));
        QCOMPARE(stand_in.pointSize(), 9);
    }

    void enter_presses_the_focused_button_or_else_the_hidden_default_one() {
        dialog_->focus(name_edit);
        // A line edit is no button, so Enter goes to the hidden default button, whose handler
        // moves the focus on to digits_edit.
        QTest::keyClick(dialog_->control(name_edit), Qt::Key_Return);
        QCOMPARE(dialog_->commands, (std::vector<int>{tab_button}));
        QCOMPARE(QApplication::focusWidget(), dialog_->control(digits_edit));

        dialog_->control(apply_button)->setFocus();
        QTest::keyClick(dialog_->control(apply_button), Qt::Key_Return);
        // The log still holds the first press, so only its last entry is compared.
        QCOMPARE(dialog_->commands.back(), static_cast<int>(apply_button));
    }

    void escape_and_the_close_box_send_cancel_and_leave_the_decision_to_the_handler() {
        QTest::keyClick(dialog_->control(name_edit), Qt::Key_Escape);
        // RecordingDialog does nothing on cancel_command, so close() is refused and the window
        // stays. Escape and close() add one entry each.
        QVERIFY(dialog_->close() == false);
        QCOMPARE(dialog_->commands, (std::vector<int>{cancel_command, cancel_command}));
        QVERIFY(dialog_->isVisible());
    }

    void accelerators_come_before_any_control() {
        // Both targets use keys themselves: the line edit inside the editable combo box and a
        // drop-down list that picks items by typing. The accelerator has to win over either.
        QTest::keyClick(control_of<QComboBox>(*dialog_, history_box)->lineEdit(), Qt::Key_F5);
        QTest::keyClick(dialog_->control(kind_list), Qt::Key_F5);
        QCOMPARE(dialog_->commands, (std::vector<int>{apply_button, apply_button}));
    }

    void radio_groups_are_separate_and_a_group_of_one_flips() {
        QTest::mouseClick(dialog_->control(first_b), Qt::LeftButton);
        QTest::mouseClick(dialog_->control(second_a), Qt::LeftButton);
        // In one common group this click would clear A2 as well as B1. B1 being switched off by
        // its neighbour adds no command of its own.
        QTest::mouseClick(dialog_->control(first_a), Qt::LeftButton);
        QVERIFY(dialog_->is_checked(first_a));
        QVERIFY(!dialog_->is_checked(first_b));
        QVERIFY(dialog_->is_checked(second_a));
        QTest::mouseClick(dialog_->control(lone_switch), Qt::LeftButton);
        QVERIFY(dialog_->is_checked(lone_switch));
        // An ordinary exclusive group would keep its only button checked on a second click; here
        // the click turns it off and is still reported.
        QTest::mouseClick(dialog_->control(lone_switch), Qt::LeftButton);
        QVERIFY(!dialog_->is_checked(lone_switch));
        QCOMPARE(dialog_->commands,
                 (std::vector<int>{first_b, second_a, first_a, lone_switch, lone_switch}));
    }

    void typing_filters_apply_to_keys_but_not_to_pasted_text() {
        QTest::keyClicks(dialog_->control(digits_edit), QStringLiteral("1a2-3"));
        QCOMPARE(dialog_->text(digits_edit), std::string("123"));
        // The paste lands behind the typed 123 and keeps the minus sign and the point, which the
        // filter drops when they are typed. The test overwrites the clipboard's contents.
        QGuiApplication::clipboard()->setText(QStringLiteral("-4.5"));
        QTest::keyClick(dialog_->control(digits_edit), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(dialog_->text(digits_edit), std::string("123-4.5"));

        // Nine characters are typed: the letters come out in upper case and the last 5 no longer
        // fits.
        QTest::keyClicks(dialog_->control(hex_edit), QStringLiteral("ff0a12345"));
        QCOMPARE(dialog_->text(hex_edit), std::string("FF0A1234"));  // at most 8
    }

    void only_the_users_choices_report_a_selection_but_every_text_change_does() {
        // Starting from item 2 makes the typed "b" below a real change, to item 1.
        dialog_->select_item(kind_list, 2);
        dialog_->set_text(name_edit, "set by the program");
        QVERIFY(dialog_->selections.empty());
        QCOMPARE(dialog_->text_changes, (std::vector<int>{name_edit}));

        QTest::keyClicks(dialog_->control(kind_list), QStringLiteral("b"));
        QCOMPARE(dialog_->selected_item(kind_list), 1);
        QCOMPARE(dialog_->selections, (std::vector<int>{kind_list}));
    }

    void changing_an_editable_combo_boxs_list_keeps_what_was_typed() {
        auto* line = control_of<QComboBox>(*dialog_, history_box)->lineEdit();
        QTest::keyClicks(line, QStringLiteral("typed"));
        dialog_->add_item(history_box, "first");
        // The list is now second, first, so removing index 1 leaves only "second".
        dialog_->insert_item(history_box, 0, "second");
        dialog_->remove_item(history_box, 1);
        QCOMPARE(dialog_->text(history_box), std::string("typed"));
        QCOMPARE(dialog_->item_count(history_box), 1);
        QCOMPARE(dialog_->item_text(history_box, 0), std::string("second"));
        dialog_->clear_items(history_box);
        QCOMPARE(dialog_->text(history_box), std::string("typed"));
    }

    void the_length_check_tells_and_refuses() {
        dialog_->set_text(name_edit, "12345");
        // The limit itself is allowed: five characters pass a maximum of 5 and fail one of 4.
        QVERIFY(dialog_->check_max_chars(name_edit, 5));
        QString seen;
        // The watch has to be set before the check, because the check returns only once its
        // message box is closed.
        accept_next_message_box([&](const QString& text) { seen = text; });
        QVERIFY(!dialog_->check_max_chars(name_edit, 4));
        QCOMPARE(seen, QStringLiteral("Please enter no more than 4 characters."));
    }

    // What is cut says so with "…", and its tooltip and a screen reader have it whole; the
    // window's own reading is always the whole text.
    void a_static_text_too_long_for_its_place_ends_with_an_ellipsis() {
        const QChar ellipsis(0x2026);
        for (const int id : {int{short_label}, int{wrapped_label}}) {
            auto* label = control_of<StaticText>(*dialog_, id);
            const QString whole = label->full_text();
            QVERIFY2(label->text().endsWith(ellipsis), qPrintable(label->text()));
            QCOMPARE(label->toolTip(), whole);
            QCOMPARE(label->accessibleName(), whole);
            QCOMPARE(QString::fromStdString(dialog_->text(id)), whole);
        }
        const QString wrapped = control_of<StaticText>(*dialog_, wrapped_label)->text();
        QCOMPARE(wrapped.count(QLatin1Char('\n')), 1);  // both lines used
        QVERIFY(wrapped.startsWith(QStringLiteral("Two lines of words")));

        // A text that fits must also take away the tooltip left by the cut one.
        dialog_->set_text(short_label, "Fits");
        auto* label = control_of<StaticText>(*dialog_, short_label);
        QCOMPARE(label->text(), QStringLiteral("Fits"));
        QVERIFY(label->toolTip().isEmpty());
    }

    void another_window_coming_up_is_the_cancel_mode() {
        // The box is a child of the dialog but lives on the stack, so it is gone before cleanup()
        // deletes its parent. It is shown without its own event loop, which lets the test go on.
        QMessageBox box(QMessageBox::Information, QStringLiteral("Over it"), QStringLiteral("x"),
                        QMessageBox::Ok, dialog_);
        box.show();
        QVERIFY(QTest::qWaitForWindowActive(&box));
        // The notice may arrive after the box has become active, so the count is polled for a
        // while.
        QTRY_COMPARE(dialog_->cancel_modes, 1);
    }

  private:
    RecordingDialog* dialog_ = nullptr;
};

}  // namespace numora::testing

QTEST_MAIN(numora::testing::ToolkitTest)
#include "toolkit_test.moc"
