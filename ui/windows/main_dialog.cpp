// SPDX-License-Identifier: MIT
#include "ui/windows/main_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include "ui/help/help.h"
#include "ui/layouts/main_dialog.h"
#include "ui/layouts/message_dialogs.h"
#include "ui/layouts/plot_dialog.h"
#include "ui/layouts/window_texts.h"
#include "ui/logic/main_window_state.h"
#include "ui/session/data_saver.h"
#include "ui/toolkit/one_line_validator.h"
#include "ui/toolkit/program_icon.h"
#include "ui/toolkit/wait_cursor.h"
#include "ui/toolkit/window_fit.h"
#include "ui/windows/answer_format_dialog.h"
#include "ui/windows/base_converter_dialog.h"
#include "ui/windows/debug_dialog.h"
#include "ui/windows/plot_window.h"
#include "ui/windows/small_dialogs.h"
#include "ui/windows/system_chooser_dialog.h"

namespace numora {
namespace {

// Runs the main window: builds it in the layout for the font option, links it to the controller,
// the data saver and the help, and opens the other windows over it. Commands go to the controller,
// except plotting, which is handled here; the controller calls back through the host methods. The
// constructor registers the window as the main window and with the saver, and the destructor
// undoes both. The loop at the end makes a new window each time a restart is asked for.
const DialogTemplate& main_layout(const Preferences& preferences) {
    return preferences.small_font ? main_dialog_small_layout : main_dialog_layout;
}

}  // namespace

MainDialog::MainDialog(DataSaver& saver, Preferences& preferences)
    : TemplateDialog(main_layout(preferences)),
      saver_(saver),
      preferences_(preferences),
      controller_(*this, *this, preferences) {
    // The flags name the title bar's buttons one by one; there is no maximize button among them.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(program_icon());
    set_main_window(this);
    set_accelerators(main_accelerators);
    place_at(preferences.window_position);
    if (auto* expression = qobject_cast<QComboBox*>(control(expression_box))) {
        // A pasted text of several lines is evaluated as one, and so it is stored.
        expression->setValidator(new OneLineValidator(expression));
        QLineEdit* edit = expression->lineEdit();
        // Only under this policy does the edit emit customContextMenuRequested in place of opening
        // its standard menu.
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QWidget::customContextMenuRequested, this,
                &MainDialog::show_expression_menu);
    }
    // From anywhere in the window back to the expression, its text selected to type over.
    auto* to_expression = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(to_expression, &QShortcut::activated, this, [this] { focus(expression_box); });
    controller_.InitMainContents();
    saver_.attach(this);
}

MainDialog::~MainDialog() {
    // The plot window goes first, while the window it was opened over and the preferences it
    // follows are still there.
    plot_window_.reset();
    saver_.attach(nullptr);
    set_main_window(nullptr);
    QuitHelp();
}

void MainDialog::on_command(int id) {
    // Plotting needs the plot window, which this class owns, so the command stops here and the
    // controller does not see it.
    if (id == plot_command) {
        open_plot();
        return;
    }
    controller_.OnCommand(id);
}

void MainDialog::open_plot() {
    // Made at the first plot and then kept, so later plots reuse the same window.
    if (plot_window_ == nullptr) {
        plot_window_ = std::make_unique<PlotWindow>(this, preferences_);
    }
    plot_window_->plot(QString::fromStdString(text(expression_box)));
}

void MainDialog::show_expression_menu(const QPoint& where) {
    // sender() is the edit only while its signal is being delivered; called directly, this method
    // would return without a menu.
    auto* edit = qobject_cast<QLineEdit*>(sender());
    if (edit == nullptr) {
        return;
    }
    // createStandardContextMenu leaves the menu to its caller to delete; the unique_ptr does so
    // after exec has returned.
    std::unique_ptr<QMenu> menu(edit->createStandardContextMenu());
    menu->addSeparator();
    QAction* plot = menu->addAction(QString::fromUtf8(plot_menu_text));
    // As F4 does, through the commands, so that it waits while a computation runs.
    connect(plot, &QAction::triggered, this, [this] { send_command(plot_command); });
    menu->exec(edit->mapToGlobal(where));
}

void MainDialog::preferences_may_have_changed() {
    if (plot_window_ != nullptr && plot_window_->isVisible()) {
        // With a delay of 0 the call runs from the event loop, after the current handler. The plot
        // window is its context, so the call is dropped if that window is destroyed first.
        QTimer::singleShot(0, plot_window_.get(), &PlotWindow::follow_preferences);
    }
}

void MainDialog::place_at(const WindowPosition& position) {
    const QPoint corner(position.left, position.top);
    if (title_bar_visible(*this, corner)) {
        // move() places the frame's corner, the same point that was just tested. With no primary
        // screen either, the window stays where it is.
        move(corner);
    } else if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        // A screen that has gone, or a position from elsewhere: out of sight is of no use.
        centre_on_screen(*this, *primary);
    }
}

WindowId MainDialog::window_id() const {
    // The cast is needed because winId is not const: it may have to create the native handle.
    return window_id_of(const_cast<MainDialog*>(this));
}

ScreenRect MainDialog::window_rect() const {
    return screen_rect(frameGeometry());
}

void MainDialog::show_wait_cursor(bool shown) {
    if (shown) {
        // The namespace must be named here; the bare name would find this method and call it again
        // without end.
        numora::show_wait_cursor();
    } else {
        restore_cursor();
    }
}

bool MainDialog::confirm(int template_id) {
    // Any id other than the one for deleting variables brings up the question about emptying the
    // history.
    return ConfirmDialog(this, template_id == confirm_delete_variables_layout.id
                                   ? confirm_delete_variables_layout
                                   : confirm_empty_history_layout);
}

void MainDialog::open_answer_format() {
    // The main window is where the small font may be changed, hence true.
    AnswerFormatDialog(this, preferences_, true);
}

void MainDialog::show_debug_view(const char* text) {
    ShowDebugView(this, text, preferences_.small_font);
}

void MainDialog::open_about() {
    AboutDialog(this);
}

void MainDialog::open_base_converter() {
    BaseConverterDialog dialog(this, preferences_.small_font);
    dialog.exec();
}

void MainDialog::open_system_chooser() {
    SystemChooserDialog dialog(this, preferences_);
    dialog.exec();
}

void MainDialog::open_help_topic(int topic) {
    OpenHelpTopic(topic);
}

void MainDialog::open_help_contents() {
    OpenHelpContents();
}

void MainDialog::save_data_files() {
    saver_.save_now();
    preferences_may_have_changed();
}

void MainDialog::data_changed() {
    saver_.schedule();
    preferences_may_have_changed();
}

void MainDialog::close_window() {
    // The saver lets go of the window before done() ends it. The destructor detaches again, which
    // covers a window closed by another way.
    saver_.attach(nullptr);
    done(cancel_command);
}

void RunMainWindowLoop(DataSaver& saver, Preferences& preferences) {
    do {
        // Cleared before each window is made, so that only a request made during this window's
        // life opens another.
        main_window_state.restart_main_window = false;
        MainDialog dialog(saver, preferences);
        // Closing the window ends the exec below. The dialog is destroyed at the end of the loop
        // body, before the condition is tested, so the old main window is gone when the next one
        // is built.
        QObject::connect(&dialog, &QDialog::finished, &dialog, [] { QCoreApplication::exit(0); });
        dialog.show();
        QApplication::exec();
    } while (main_window_state.restart_main_window);
}

}  // namespace numora
