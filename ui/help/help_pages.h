// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>
#include <span>

namespace numora::help {

// One page of the help: the topic number the program's buttons open it by (0 for a page reached
// through the contents and links only) and its file in the help resource. The page's title is
// the <title> of its file.
struct HelpPage {
    int topic;
    const char* file;
};

// Every page, in the order of the contents list; the first is the contents page.
[[nodiscard]] std::span<const HelpPage> help_pages();

// The index in help_pages() of the page with this topic number, or -1.
[[nodiscard]] int page_index_for_topic(int topic);

// The index of the page a URL shows (its fragment ignored), or -1.
[[nodiscard]] int page_index_for_url(const QUrl& url);

[[nodiscard]] QUrl page_url(int index);

// The page's HTML as stored in the help resource.
[[nodiscard]] QString page_html(int index);

}  // namespace numora::help
