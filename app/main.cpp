// The desktop program: its own options before the toolkit, settings before any window, then the
// main window until it closes.

#include <QApplication>
#include <clocale>
#include <optional>

#include "app/command_line.h"
#include "platform/platform.h"
#include "storage/stored_settings.h"
#include "ui/session/data_saver.h"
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
    numora::LoadSettings();
    numora::BuildUnitCatalog();

    numora::DataSaver saver;
    saver.handle_termination([] { QCoreApplication::exit(0); });
    numora::RunMainWindowLoop(saver);
    return 0;
}
