// SPDX-License-Identifier: MIT
// The desktop program: its own options before the toolkit, then the data folder's lock (or the
// running program's window raised), settings before any window, then the main window until it
// closes.

#include <QApplication>
#include <clocale>
#include <optional>

#include "app/command_line.h"
#include "platform/message_boxes.h"
#include "platform/platform.h"
#include "storage/stored_settings.h"
#include "ui/layouts/window_texts.h"
#include "ui/logic/settings_failures.h"
#include "ui/session/data_saver.h"
#include "ui/session/running_instance.h"
#include "ui/toolkit/program_icon.h"
#include "ui/toolkit/qt_platform.h"
#include "ui/windows/main_dialog.h"
#include "units/unit_catalog.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = numora::exit_before_toolkit(argc, argv)) {
        return *status;
    }
    QApplication application(argc, argv);
    // Qt takes the locale from the environment; numbers are read and written the C way.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("Numora"));
    // Wayland compositors find the desktop entry, and with it the icon, by this name.
    QApplication::setDesktopFileName(QStringLiteral(NUMORA_APP_ID));
    QApplication::setWindowIcon(numora::program_icon());
    // The loop below ends the program, also when a box outlives the main window.
    QApplication::setQuitOnLastWindowClosed(false);

    numora::QtPlatform qt_platform;
    numora::install_platform(qt_platform);
    const numora::SettingsLocations locations = numora::default_settings_locations();
    // Before anything is written: the program that holds the data folder writes it alone.
    numora::RunningInstance instance(locations.data_folder);
    switch (instance.start()) {
        case numora::RunningInstance::Start::first:
            break;
        case numora::RunningInstance::Start::raised_other:
            return 0;
        case numora::RunningInstance::Start::other_not_answering:
            numora::show_error_box(numora::no_window, instance.not_answering_text().c_str(),
                                   numora::error_caption);
            return 1;
    }
    const numora::LoadedSettings settings =
        numora::LoadSettings(locations, numora::platform().desktop_work_area());
    numora::ShowSettingsFailure(settings);  // ends the program when they cannot be read
    // The one set of preferences of the run: the windows change it, the saver writes it.
    numora::Preferences preferences = settings.preferences;
    numora::BuildUnitCatalog();

    numora::DataSaver saver(preferences);
    saver.handle_termination([] { QCoreApplication::exit(0); });
    numora::RunMainWindowLoop(saver, preferences);
    return 0;
}
