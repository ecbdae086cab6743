// SPDX-License-Identifier: MIT
#include "ui/help/help.h"

#include <QApplication>
#include <QPointer>

#include "ui/help/help_viewer.h"

namespace numora {
namespace {

// The one help window of the process, made when help is first asked for.
QPointer<help::HelpViewer> viewer;

help::HelpViewer* the_viewer() {
    if (viewer.isNull() && qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        viewer = new help::HelpViewer;
    }
    return viewer.data();
}

}  // namespace

void OpenHelpTopic(int topic) {
    if (help::HelpViewer* window = the_viewer()) {
        window->open_topic(topic);
        window->present();
    }
}

void OpenHelpContents() {
    if (help::HelpViewer* window = the_viewer()) {
        window->present();
        window->open_contents();
    }
}

void QuitHelp() {
    delete viewer.data();
}

}  // namespace numora
