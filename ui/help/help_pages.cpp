// SPDX-License-Identifier: MIT
#include "ui/help/help_pages.h"

#include <QFile>

namespace numora::help {
namespace {

// Keeps the help pages in a fixed table whose positions serve as page indexes. The lookups turn a
// topic or URL into an index, and page_url and page_html turn an index into an address or the
// stored text. Those two do not check the index, so the -1 of a failed lookup must not reach them.
constexpr HelpPage pages[] = {
    {0, "contents.html"},
    {0, "main-window.html"},
    {100, "functions.html"},
    {200, "handy-formulas.html"},
    {0, "answer-format.html"},
    {0, "debug-view.html"},
    {0, "progress-window.html"},
    {400, "plot-window.html"},
    {0, "base-converter.html"},
    {300, "systems.html"},
    {301, "linear-systems.html"},
    {302, "nonlinear-systems.html"},
    {0, "files.html"},
    {0, "numora-cli.html"},
};

constexpr char resource_folder[] = "qrc:/help/";

}  // namespace

std::span<const HelpPage> help_pages() {
    return pages;
}

int page_index_for_topic(int topic) {
    // Topic 0 marks pages that have no topic, so it must not find the first of them.
    for (int index = 0; topic != 0 && index < static_cast<int>(std::size(pages)); ++index) {
        if (pages[index].topic == topic) {
            return index;
        }
    }
    return -1;
}

int page_index_for_url(const QUrl& url) {
    const QString file = url.adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery).fileName();
    for (int index = 0; index < static_cast<int>(std::size(pages)); ++index) {
        if (file == QLatin1String(pages[index].file)) {
            return index;
        }
    }
    return -1;
}

QUrl page_url(int index) {
    return QUrl(QLatin1String(resource_folder) + QLatin1String(pages[index].file));
}

QString page_html(int index) {
    QFile file(QStringLiteral(":/help/") + QLatin1String(pages[index].file));
    // A file that cannot be opened gives an empty string.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromUtf8(file.readAll());
}

}  // namespace numora::help
