// SPDX-License-Identifier: MIT
#include "ui/help/help_search.h"

#include <QTextDocument>
#include <algorithm>

#include "ui/help/help_pages.h"

namespace numora::help {
namespace {

// A word in a page's title outweighs any plausible number of occurrences in its text.
constexpr qsizetype title_weight = 1000;

}  // namespace

// Folds the case of titles and texts once, so that a search only has to count. Pages are added in
// table order, which makes a position in entries_ the page index that find returns.
HelpSearchIndex::HelpSearchIndex() {
    const int count = static_cast<int>(help_pages().size());
    for (int page = 0; page < count; ++page) {
        QTextDocument document;
        document.setHtml(page_html(page));
        Entry entry;
        entry.title = document.metaInformation(QTextDocument::DocumentTitle);
        entry.folded_title = entry.title.toCaseFolded();
        entry.folded_text = document.toPlainText().toCaseFolded();
        entries_.append(entry);
    }
}

QStringList HelpSearchIndex::words(const QString& query) {
    return query.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QList<int> HelpSearchIndex::find(const QString& query) const {
    // simplified turns tabs and line breaks into single spaces, the only separator that words
    // splits on.
    QStringList folded = words(query.simplified());
    for (QString& word : folded) {
        word = word.toCaseFolded();
    }
    // Without this, a blank query would match every page with a score of 0.
    if (folded.isEmpty()) {
        return {};
    }
    struct Match {
        int page;
        qsizetype score;
    };
    QList<Match> matches;
    for (int page = 0; page < entries_.size(); ++page) {
        const Entry& entry = entries_[page];
        qsizetype score = 0;
        bool all_found = true;
        for (const QString& word : folded) {
            const qsizetype in_title = entry.folded_title.count(word);
            const qsizetype in_text = entry.folded_text.count(word);
            // Every word must occur somewhere in the page, though parts of longer words count too.
            if (in_title + in_text == 0) {
                all_found = false;
                break;
            }
            // One hit in the title and three in the text give 1003.
            score += in_title * title_weight + in_text;
        }
        if (all_found) {
            matches.append({page, score});
        }
    }
    // A stable sort leaves pages with equal scores in contents order.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const Match& a, const Match& b) { return a.score > b.score; });
    QList<int> pages;
    for (const Match& match : matches) {
        pages.append(match.page);
    }
    return pages;
}

}  // namespace numora::help
