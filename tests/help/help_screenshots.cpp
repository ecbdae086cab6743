// SPDX-License-Identifier: MIT
// Grabs the help viewer on the functions and the linear-systems topics, in a light and a dark
// palette, and on every page of its contents in the light one, into PNGs for a person to look
// at: help_screenshots FOLDER. The scale comes from QT_SCALE_FACTOR, and the file names say it.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QStyleFactory>
#include <cstdio>

#include "tests/support/dark_palette.h"
#include "ui/help/help_pages.h"
#include "ui/help/help_viewer.h"

namespace {

// Pending events are handled before the picture is taken, as layout and repainting may still be
// queued and the viewer could show its earlier state.
bool grab(numora::help::HelpViewer& viewer, const QString& path) {
    QApplication::processEvents();
    const QPixmap picture = viewer.grab();
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: help_screenshots FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QPalette light = QApplication::palette();

    bool all_written = true;
    numora::help::HelpViewer viewer;
    viewer.show();
    for (const auto& [name, palette] :
         {std::pair{"light", light}, {"dark", numora::testing::dark_palette()}}) {
        QApplication::setPalette(palette);
        for (const int topic : {100, 301}) {
            viewer.open_topic(topic);
            all_written &= grab(viewer, QStringLiteral("%1/help-%2-%3-scale%4.png")
                                            .arg(folder)
                                            .arg(topic)
                                            .arg(QLatin1String(name), scale));
        }
        // A search with its highlights, the words as a person would type them.
        auto* search = viewer.findChild<QLineEdit*>(QStringLiteral("help_search"));
        search->setText(QStringLiteral("complex root"));
        viewer.open_topic(100);
        all_written &= grab(viewer, QStringLiteral("%1/help-search-%2-scale%3.png")
                                        .arg(folder, QLatin1String(name), scale));
        search->clear();
    }
    // Every page, opened as a click in the topic list opens it.
    QApplication::setPalette(light);
    auto* list = viewer.findChild<QListWidget*>(QStringLiteral("help_topics"));
    for (int row = 0; row < list->count(); ++row) {
        emit list->itemClicked(list->item(row));
        const QString file = QString::fromLatin1(
            numora::help::help_pages()[static_cast<std::size_t>(viewer.current_page())].file);
        all_written &= grab(viewer, QStringLiteral("%1/page-%2-scale%3.png")
                                        .arg(folder, file.section(QLatin1Char('.'), 0, 0), scale));
    }
    return all_written ? 0 : 1;
}
