// SPDX-License-Identifier: MIT
// The base converter driven as a person uses it: typing and pasting into its fields by number,
// "=" and Enter.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "tests/ui/ui_test_support.h"
#include "ui/layouts/base_converter_dialog.h"
#include "ui/layouts/main_dialog.h"
#include "ui/session/data_saver.h"
#include "ui/toolkit/qt_platform.h"
#include "ui/windows/base_converter_dialog.h"
#include "ui/windows/main_dialog.h"

namespace numora::testing {
namespace {

// Drives a real converter window with mouse and keys, and checks what its four fields show after
// "=". The field whose text changed last is the source of the next conversion, and the converter's
// own writes count as changes, so a test has to keep track of what the previous conversion left
// behind. Most cases therefore start from a fresh window, which init opens before each test and
// cleanup destroys after it. The table of typed cases covers plain conversions and refusals; the
// later tests cover the source rule, the typing filters, pasting and closing.
constexpr char big[] = "VALUE TOO BIG";
constexpr char error[] = "INPUT ERROR";
// The 32 binary ones of 4294967295, the largest value the fields convert.
constexpr char ones[] = "11111111111111111111111111111111";

// What a person types into one field of a fresh converter, and what the four fields then show.
struct TypedCase {
    int field;
    const char* typed;
    const char* decimal;
    const char* hexadecimal;
    const char* octal;
    const char* binary;
};

// The source field keeps what was typed, with letters in upper case, while the others show the
// result or the refusal. 4294967295 still converts and 4294967296 does not. In hexadecimal and
// binary the length counts, not the value: "+12345678" has nine characters with its sign and is
// too big, and so is a single binary 1 behind a long run of zeros. A decimal 0 leaves the binary
// field empty.
const TypedCase typed_cases[] = {
    {decimal_field, "255", "255", "FF", "377", "11111111"},
    {decimal_field, "0", "0", "0", "0", ""},
    {decimal_field, "4294967295", "4294967295", "FFFFFFFF", "37777777777", ones},
    {decimal_field, "4294967296", "4294967296", big, big, big},
    {hexadecimal_field, "0x1f", "31", "0X1F", "37", "11111"},
    {hexadecimal_field, "123456789", big, "123456789", big, big},
    {hexadecimal_field, "+12345678", big, "+12345678", big, big},
    {hexadecimal_field, "1g", error, "1G", error, error},
    {octal_field, "8", error, error, "8", error},
    {octal_field, "40000000000", big, big, "40000000000", big},
    {binary_field, "000000000000000000000000000000001", big, big, big,
     "000000000000000000000000000000001"},
    {binary_field, "1111", "15", "F", "17", "1111"},
};

}  // namespace

class BaseConverterTest : public QObject {
    Q_OBJECT

  private:
    // Replaces the window of the test, so a test can call it again for a fresh converter. It waits
    // for the window to be active because the tests send keys and look at the focus. A failed
    // QVERIFY here returns from this helper only, not from the test that called it.
    void open(bool small_font = false) {
        dialog_ = std::make_unique<BaseConverterDialog>(nullptr, small_font);
        dialog_->show();
        QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    }
    QLineEdit* field(int id) const { return control_of<QLineEdit>(*dialog_, id); }
    // Selects the old text first, so that the first key replaces it. An empty text sends no key
    // and would leave the field as it was. The keys arrive one by one and so pass the field's
    // filter.
    void type(int id, const QString& text) const {
        QTest::mouseClick(field(id), Qt::LeftButton);
        field(id)->selectAll();
        QTest::keyClicks(field(id), text);
    }
    // Goes through the clipboard and Ctrl+V, which gets characters into a field that its key
    // filter would drop.
    void paste(int id, const QString& text) const {
        QGuiApplication::clipboard()->setText(text);
        field(id)->setFocus();
        field(id)->selectAll();
        QTest::keyClick(field(id), Qt::Key_V, Qt::ControlModifier);
    }
    void press_equals() const {
        QTest::mouseClick(dialog_->control(convert_button), Qt::LeftButton);
    }
    QString shown(int id) const { return field(id)->text(); }

    QtPlatform platform_;
    std::unique_ptr<BaseConverterDialog> dialog_;

  private slots:
    void initTestCase() { install_platform(platform_); }
    void init() { open(); }
    void cleanup() { dialog_.reset(); }

    void opens_empty_in_the_layout_of_the_small_font_option() {
        for (const bool small : {false, true}) {
            // The new window takes the place of the one init opened, so both layouts are looked at
            // in their untouched state.
            open(small);
            QCOMPARE(dialog_->layout().id, small ? 160 : 133);
            QCOMPARE(dialog_->windowTitle(), QStringLiteral("Binary/Hexidecimal/Octal Converter"));
            QCOMPARE(dialog_->source_field(), 1);
            for (const int id : {decimal_field, hexadecimal_field, octal_field, binary_field}) {
                QCOMPARE(shown(id), QString());
            }
            // The focus arrives through the event loop, so this comparison is retried.
            QTRY_COMPARE(QApplication::focusWidget(), field(decimal_field));
        }
    }

    void each_field_converts_into_the_other_three() {
        for (const TypedCase& row : typed_cases) {
            // A fresh window for each row, or the results of the row before would still stand in
            // the fields.
            open();
            type(row.field, QString::fromLatin1(row.typed));
            press_equals();
            // Names the row in a failure message, since all rows share the same four checks.
            const QString where = QStringLiteral("%1 typed into %2").arg(row.typed).arg(row.field);
            QVERIFY2(shown(decimal_field) == QLatin1String(row.decimal), qPrintable(where));
            QVERIFY2(shown(hexadecimal_field) == QLatin1String(row.hexadecimal), qPrintable(where));
            QVERIFY2(shown(octal_field) == QLatin1String(row.octal), qPrintable(where));
            QVERIFY2(shown(binary_field) == QLatin1String(row.binary), qPrintable(where));
        }
    }

    void empty_hexadecimal_and_binary_fields_convert_as_zero() {
        for (const int source : {hexadecimal_field, binary_field}) {
            open();
            type(source, QStringLiteral("1"));
            // Typing a digit and deleting it makes the empty field the last one changed. Left
            // untouched it would not be the source, as a new window starts with decimal.
            QTest::keyClick(field(source), Qt::Key_Backspace);
            press_equals();
            QCOMPARE(shown(decimal_field), QStringLiteral("0"));
        }
    }

    void the_fields_own_updates_choose_the_next_source() {
        // Pasted past the digits-only filter: the conversions of 12, the decimal text kept.
        paste(decimal_field, QStringLiteral("12.9"));
        QCOMPARE(shown(decimal_field), QStringLiteral("12.9"));
        QTest::keyClick(field(decimal_field), Qt::Key_Return);  // "=" is the default button
        QCOMPARE(shown(hexadecimal_field), QStringLiteral("C"));
        QCOMPARE(shown(octal_field), QStringLiteral("14"));
        QCOMPARE(shown(binary_field), QStringLiteral("1100"));
        QCOMPARE(shown(decimal_field), QStringLiteral("12.9"));
        QCOMPARE(dialog_->source_field(), 3);  // octal changed last
        press_equals();
        // The source is now octal 14, which is 12, so the decimal text loses its ".9". Hexadecimal
        // C and binary 1100 come out the same and count as unchanged.
        QCOMPARE(shown(decimal_field), QStringLiteral("12"));
        QCOMPARE(dialog_->source_field(), 1);  // only the decimal text differed

        // From hexadecimal or binary the octal field changes last; from octal the hexadecimal.
        type(hexadecimal_field, QStringLiteral("ff"));
        press_equals();
        QCOMPARE(dialog_->source_field(), 3);
        type(binary_field, QStringLiteral("101"));
        press_equals();
        QCOMPARE(dialog_->source_field(), 3);
        type(octal_field, QStringLiteral("7"));
        press_equals();
        // Octal cannot be the last to change when it is the source itself, so the next source is
        // field 2, hexadecimal.
        QCOMPARE(dialog_->source_field(), 2);
        QCOMPARE(shown(binary_field), QStringLiteral("111"));
    }

    void an_error_text_becomes_the_next_source() {
        type(decimal_field, QStringLiteral("99999999999"));
        press_equals();
        QCOMPARE(shown(octal_field), QLatin1String(big));
        // The refusal written into the octal field is a change like any other, so it makes octal
        // the source.
        QCOMPARE(dialog_->source_field(), 3);
        press_equals();  // reads "VALUE TOO BIG" as octal
        QCOMPARE(shown(decimal_field), QLatin1String(error));
        QCOMPARE(shown(hexadecimal_field), QLatin1String(error));
        QCOMPARE(shown(binary_field), QLatin1String(error));
        // The source field is not rewritten, so it keeps the first message while the other three
        // show the second.
        QCOMPARE(shown(octal_field), QLatin1String(big));
    }

    void typing_is_filtered_and_limited_but_pasting_is_not_filtered() {
        type(decimal_field, QStringLiteral("1a2-3.4"));
        // The decimal filter drops letters, the minus and the point, and the digits close up.
        QCOMPARE(shown(decimal_field), QStringLiteral("1234"));
        type(binary_field, QStringLiteral("10 2x1"));
        // The binary filter lets every digit through, not just 0 and 1: the 2 stays, the blank and
        // the x go.
        QCOMPARE(shown(binary_field), QStringLiteral("1021"));
        type(hexadecimal_field, QStringLiteral("beef-x"));
        QCOMPARE(shown(hexadecimal_field), QStringLiteral("BEEF-X"));
        type(hexadecimal_field, QString(40, QLatin1Char('a')));
        // Of 40 characters the first 32 stay; the decimal field below stops at 39 of 45.
        QCOMPARE(shown(hexadecimal_field), QString(32, QLatin1Char('A')));
        type(decimal_field, QString(45, QLatin1Char('7')));
        QCOMPARE(shown(decimal_field), QString(39, QLatin1Char('7')));

        paste(octal_field, QStringLiteral("-1"));
        QCOMPARE(shown(octal_field), QStringLiteral("-1"));
        press_equals();
        // A pasted octal -1 is taken as 32 bits, all of them set, which gives 4294967295. Decimal
        // refuses a negative value instead, as the next paste shows.
        QCOMPARE(shown(decimal_field), QStringLiteral("4294967295"));
        paste(decimal_field, QStringLiteral("-5"));
        press_equals();
        QCOMPARE(shown(hexadecimal_field), QStringLiteral("VALUE >= 0"));
    }

    void opens_from_the_main_window_which_then_gives_the_expression_the_focus() {
        // The installation is declared first so that it outlives the saver and the window, which
        // both work on its preferences.
        TestInstallation installation;
        DataSaver saver(installation.preferences());
        MainDialog main(saver, installation.preferences());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QString title;
        // Has to be set up before the click, because the click runs the converter as a modal
        // window and returns only once that has closed.
        when_modal_opens([&title](QWidget* modal) {
            title = modal->windowTitle();
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        QTest::mouseClick(main.control(base_converter_button), Qt::LeftButton);
        QCOMPARE(title, QStringLiteral("Binary/Hexidecimal/Octal Converter"));
        QTRY_COMPARE(main.focusWidget(), main.control(expression_box));
        main.send_command(exit_button);
    }

    void done_and_escape_close_it() {
        QTest::mouseClick(dialog_->control(cancel_command), Qt::LeftButton);
        QVERIFY(!dialog_->isVisible());
        // The Done button has closed the first window, so Escape needs a new one.
        open();
        QTest::keyClick(field(decimal_field), Qt::Key_Escape);
        QVERIFY(!dialog_->isVisible());
    }
};

}  // namespace numora::testing

QTEST_MAIN(numora::testing::BaseConverterTest)
#include "base_converter_test.moc"
