// SPDX-License-Identifier: MIT
// The desktop platform: error boxes, the work area and the progress-and-cancel window as the
// core's computations drive it.

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QtTest>

#include "platform/message_boxes.h"
#include "platform/progress_window.h"
#include "tests/ui/ui_test_support.h"
#include "ui/layouts/progress_dialog.h"
#include "ui/toolkit/progress_dialog.h"
#include "ui/toolkit/qt_platform.h"

namespace numora::testing {
namespace {

// The owner needs one control that can take the keyboard focus, so that a test can see the focus
// leave it and come back.
constexpr int owner_edit = 1100;
constexpr ControlTemplate owner_controls[] = {
    {owner_edit, ControlKind::edit, "", {10, 10, 80, 12}}};
const DialogTemplate owner_layout{0, "Owner", {FontFace::ui, 8}, 300, 200, owner_controls};

}  // namespace

// The progress tests drive a ProgressWindow as a computation would and look at the dialog it opens
// through platform_. One platform serves the whole run, while each test gets a fresh owner window,
// shown and active before its body starts. A ProgressWindow's scope decides how long its dialog
// exists, so the checks after an inner block see the state once it has closed.
class QtPlatformTest : public QObject {
    Q_OBJECT

  private:
    // Call this and bar() only while a ProgressWindow exists: progress_dialog() is null otherwise,
    // and both dereference it.
    QString percentage() const {
        return QString::fromStdString(platform_.progress_dialog()->text(progress_percentage));
    }
    int bar() const {
        return control_of<QProgressBar>(*platform_.progress_dialog(), progress_bar_control)
            ->value();
    }

    QtPlatform platform_;
    TemplateDialog* owner_ = nullptr;

  private slots:
    // ProgressWindow and show_error_box take no platform argument, so platform_ has to be
    // installed before any test uses them.
    void initTestCase() { install_platform(platform_); }
    void init() {
        owner_ = new TemplateDialog(owner_layout);
        owner_->move(40, 30);
        owner_->show();
        // Activation arrives through the event loop. Waiting for it gives the focus and centring
        // checks a settled window to start from.
        QVERIFY(QTest::qWaitForWindowActive(owner_));
    }
    // Runs after the test function has returned, so a ProgressWindow local to the test is gone
    // before the owner it disabled.
    void cleanup() { delete owner_; }

    void error_box_beeps_and_shows_the_error_icon() {
        // The platform and its counter are shared by all tests, so only the difference over this
        // call means anything.
        const int beeps = platform_.beep_count();
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString caption;
        QString text;
        // Set up before the box opens, because show_error_box returns only once the box is closed.
        // The handler copies out what the checks need, then accepts the box to let the call
        // return.
        when_modal_opens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            icon = box->icon();
            caption = box->windowTitle();
            text = box->text();
            box->accept();
        });
        show_error_box(owner_->window_id(), "Division by Zero.", "Error");
        QCOMPARE(platform_.beep_count(), beeps + 1);
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(caption, QStringLiteral("Error"));
        QCOMPARE(text, QStringLiteral("Division by Zero."));
    }

    void work_area_is_the_screens_available_geometry() {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        const ScreenRect area = platform_.desktop_work_area();
        // The area's right and bottom lie one past the last pixel, so plain subtraction gives the
        // size: 0 to 1280 is 1280 wide. QRect::right() would be 1279 there, which is why whole
        // rectangles are compared.
        QCOMPARE(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top),
                 available);
    }

    void progress_window_centres_on_its_window_and_disables_its_owner() {
        {
            ProgressWindow progress(root_progress_caption, owner_->window_id());
            ProgressDialog* dialog = platform_.progress_dialog();
            QVERIFY(dialog != nullptr && dialog->isVisible());
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Root Function Progress/Cancel"));
            QVERIFY(!owner_->isEnabled());
            const QPoint offset =
                dialog->frameGeometry().center() - owner_->frameGeometry().center();
            // QRect::center() works in whole pixels, so frames of odd and even sizes can be
            // exactly centred and still differ by one.
            QVERIFY(std::abs(offset.x()) <= 1 && std::abs(offset.y()) <= 1);
        }
        QCOMPARE(platform_.progress_dialog(), nullptr);
        QVERIFY(owner_->isEnabled());
    }

    // Without a window manager to hand it over, the window asks for the focus itself: Esc
    // reaches Cancel, and the owner's control has the focus again afterwards.
    void progress_window_takes_the_keyboard_focus_and_gives_it_back() {
        owner_->focus(owner_edit);
        // The starting focus must have settled; otherwise the last check could not tell a focus
        // given back from one that was never there.
        QTRY_COMPARE(QApplication::focusWidget(), owner_->control(owner_edit));
        {
            ProgressWindow progress(0, owner_->window_id());
            ProgressDialog* dialog = platform_.progress_dialog();
            QTRY_COMPARE(QApplication::activeWindow(), dialog);
            QCOMPARE(QApplication::focusWidget(), dialog->control(cancel_command));
            // The key goes to whatever has the focus, not straight to the dialog, so this also
            // proves that the focus is where Esc works.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(progress.cancel_requested());
        }
        QTRY_COMPARE(QApplication::activeWindow(), owner_);
        QCOMPARE(QApplication::focusWidget(), owner_->control(owner_edit));
    }

    void progress_shows_the_percentage_and_keeps_the_bar_in_range() {
        ProgressWindow progress(0, owner_->window_id());
        QCOMPARE(platform_.progress_dialog()->windowTitle(),
                 QStringLiteral("Integration Progress/Cancel"));
        // Before the first set_position the label still has its initial text, with spaces. The
        // step to 0 below must therefore rewrite it as "0%" even though the number is the same.
        QCOMPARE(percentage(), QStringLiteral(" 0 %"));
        const struct {
            int position;
            const char* shown;
            // Label and bar part ways above 100: position 150 shows "50%", while the bar stays at
            // its maximum of 100.
            int bar;
        } steps[] = {{0, "0%", 0}, {42, "42%", 42}, {100, "100%", 100}, {150, "50%", 100}};
        for (const auto& step : steps) {
            progress.set_position(step.position);
            QCOMPARE(percentage(), QString::fromLatin1(step.shown));
            QCOMPARE(bar(), step.bar);
        }
    }

    void every_way_of_cancelling_counts_once_until_asked() {
        ProgressWindow progress(0, owner_->window_id());
        ProgressDialog* dialog = platform_.progress_dialog();
        QVERIFY(!progress.cancel_requested());
        QTest::mouseClick(dialog->control(cancel_command), Qt::LeftButton);
        QTest::mouseClick(dialog->control(cancel_command), Qt::LeftButton);
        // Asking also clears the request, so the next call answers false until something cancels
        // again.
        QVERIFY(progress.cancel_requested());
        QVERIFY(!progress.cancel_requested());  // two presses were one cancel
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
            QTest::keyClick(dialog, key);
            // Each pass uses up its own request; Esc cannot succeed on what Enter left behind.
            QVERIFY2(progress.cancel_requested(), "Enter and Esc cancel");
        }
        // Closing a widget normally hides it. Here it only records a cancel request, like the
        // button and the keys.
        dialog->close();
        QVERIFY(progress.cancel_requested());
        QVERIFY(dialog->isVisible());  // only the computation closes it
    }
};

}  // namespace numora::testing

QTEST_MAIN(numora::testing::QtPlatformTest)
#include "qt_platform_test.moc"
