// SPDX-License-Identifier: MIT
#include "ui/toolkit/qt_platform.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

#include "platform/progress_window.h"
#include "ui/toolkit/progress_dialog.h"
#include "ui/toolkit/wait_cursor.h"
#include "ui/toolkit/window_ids.h"

namespace numora {
// Serves the platform calls with Qt. Opening a progress window disables the program's window and
// remembers its focus; closing it, which the destructor and the next opening also do, gives both
// back. In between, set_progress_position and progress_cancel_requested process waiting events, so
// that redraws and presses of Cancel get through while the computation runs.
QtPlatform::QtPlatform() = default;

QtPlatform::~QtPlatform() {
    close_progress_window();
}

void QtPlatform::beep() {
    ++beeps_;
    QApplication::beep();
}

void QtPlatform::show_message_box(WindowId owner, const char* message, const char* caption) {
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(caption), QString::fromUtf8(message),
                    QMessageBox::Ok, owner_window(owner));
    // A message with "<" or "&" in it would otherwise be taken for rich text.
    box.setTextFormat(Qt::PlainText);
    ArrowCursorWhileModal arrow;
    box.exec();
}

void QtPlatform::exit_process(int exit_code) {
    // _Exit runs no destructors and no exit handlers, so buffered output is written out first.
    std::fflush(nullptr);
    std::_Exit(exit_code);
}

ScreenRect QtPlatform::desktop_work_area() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen_rect(screen->availableGeometry())
                             : ScreenRect{0, 0, 800, 600};
}

void QtPlatform::open_progress_window(std::int32_t caption_id, WindowId centre_on) {
    // Has to come before the owner is looked at: an earlier progress window still holds it
    // disabled.
    close_progress_window();
    QWidget* owner = owner_window(no_window);
    QWidget* centre =
        centre_on == centre_on_main_window ? main_window() : window_with_id(centre_on);
    const ScreenRect around =
        centre != nullptr ? screen_rect(centre->frameGeometry()) : desktop_work_area();

    // An owner that is already disabled stays out of progress_owner_, so closing does not enable
    // it. The focus is read before the disabling, which takes it away.
    if (owner != nullptr && owner->isEnabled()) {
        owner_focus_ = owner->focusWidget();
        owner->setEnabled(false);
        progress_owner_ = owner;
    }
    progress_ = std::make_unique<ProgressDialog>(caption_id);
    progress_->winId();  // the frame is known once the window exists
    if (owner != nullptr) {
        // Kept above its owner without being its child, which would disable it too.
        progress_->windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    const QSize size = progress_->frameGeometry().size();
    // Between edges at 100 and 900, a window 300 wide starts at 500 - 150 = 350.
    progress_->move((around.left + around.right) / 2 - size.width() / 2,
                    (around.top + around.bottom) / 2 - size.height() / 2);
    progress_->show();
    // Asked for, not left to the window manager: Esc and Enter must reach Cancel.
    progress_->raise();
    progress_->activateWindow();
    progress_->focus(cancel_command);
}

void QtPlatform::set_progress_position(int percent) {
    QCoreApplication::processEvents();
    if (progress_ != nullptr) {
        progress_->set_position(percent);
    }
}

bool QtPlatform::progress_cancel_requested() {
    // A press of Cancel may still wait in the queue; it must be handled before the flag is read.
    QCoreApplication::processEvents();
    return progress_ != nullptr && progress_->take_cancel();
}

void QtPlatform::close_progress_window() {
    progress_.reset();
    // The owner is enabled before it gets the focus, which a disabled widget cannot take. Both
    // pointers turn null by themselves if their widget is destroyed in the meantime.
    if (progress_owner_ != nullptr) {
        progress_owner_->setEnabled(true);
        progress_owner_->activateWindow();
        if (owner_focus_ != nullptr) {
            owner_focus_->setFocus(Qt::OtherFocusReason);
        }
    }
    progress_owner_.clear();
    owner_focus_.clear();
}

}  // namespace numora
