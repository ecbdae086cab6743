// Help until the help viewer is installed: a plain note that it is missing.

#include <QApplication>
#include <QMessageBox>

#include "ui/help.h"
#include "ui/toolkit/window_ids.h"

namespace numora {
namespace {

void tell_help_missing() {
    QMessageBox::information(owner_window(no_window), QStringLiteral("Numora Help"),
                             QStringLiteral("Help is not installed."));
}

}  // namespace

void OpenHelpTopic(int) {
    tell_help_missing();
}

void OpenHelpContents() {
    tell_help_missing();
}

void QuitHelp() {}

}  // namespace numora
