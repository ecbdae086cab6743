#include "ui/windows/main_dialog.h"

#include <QApplication>
#include <QShortcut>

#include "engine/answer_format.h"
#include "storage/preferences.h"
#include "ui/help/help.h"
#include "ui/layouts/main_dialog.h"
#include "ui/layouts/message_dialogs.h"
#include "ui/logic/main_window_state.h"
#include "ui/session/data_saver.h"
#include "ui/toolkit/program_icon.h"
#include "ui/toolkit/wait_cursor.h"
#include "ui/windows/answer_format_dialog.h"
#include "ui/windows/base_converter_dialog.h"
#include "ui/windows/debug_dialog.h"
#include "ui/windows/small_dialogs.h"
#include "ui/windows/system_chooser_dialog.h"

namespace numora {
namespace {

const DialogTemplate& current_main_layout() {
    return answer_format.small_font ? main_dialog_small_layout : main_dialog_layout;
}

}  // namespace

MainDialog::MainDialog(DataSaver& saver)
    : TemplateDialog(current_main_layout()), saver_(saver), controller_(*this, *this) {
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(program_icon());
    set_main_window(this);
    set_accelerators(main_accelerators);
    move(window_position.left, window_position.top);
    // From anywhere in the window back to the expression, its text selected to type over.
    auto* to_expression = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this);
    connect(to_expression, &QShortcut::activated, this, [this] { focus(expression_box); });
    controller_.InitMainContents();
    saver_.attach(this);
}

MainDialog::~MainDialog() {
    saver_.attach(nullptr);
    set_main_window(nullptr);
    QuitHelp();
}

WindowId MainDialog::window_id() const {
    return window_id_of(const_cast<MainDialog*>(this));
}

ScreenRect MainDialog::window_rect() const {
    return screen_rect(frameGeometry());
}

void MainDialog::show_wait_cursor(bool shown) {
    if (shown) {
        numora::show_wait_cursor();
    } else {
        restore_cursor();
    }
}

bool MainDialog::confirm(int template_id) {
    return ConfirmDialog(this, template_id == confirm_delete_variables_layout.id
                                   ? confirm_delete_variables_layout
                                   : confirm_empty_history_layout);
}

void MainDialog::open_answer_format() {
    AnswerFormatDialog(this, true);
}

void MainDialog::show_debug_view(const char* text) {
    ShowDebugView(this, text);
}

void MainDialog::open_about() {
    AboutDialog(this);
}

void MainDialog::open_base_converter() {
    BaseConverterDialog dialog(this);
    dialog.exec();
}

void MainDialog::open_system_chooser() {
    SystemChooserDialog dialog(this);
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
}

void MainDialog::data_changed() {
    saver_.schedule();
}

void MainDialog::close_window() {
    saver_.attach(nullptr);
    done(cancel_command);
}

void RunMainWindowLoop(DataSaver& saver) {
    do {
        main_window_state.restart_main_window = false;
        MainDialog dialog(saver);
        QObject::connect(&dialog, &QDialog::finished, &dialog, [] { QCoreApplication::exit(0); });
        dialog.show();
        QApplication::exec();
    } while (main_window_state.restart_main_window);
}

}  // namespace numora
