// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace numora::help {

// The text of every help page, for finding the pages that contain all the words of a query.
class HelpSearchIndex {
  public:
    // Reads the title and the plain text of every page of help_pages().
    HelpSearchIndex();

    [[nodiscard]] const QString& title(int page) const { return entries_[page].title; }

    // The pages whose title or text contains every word of the query, letter case ignored, the
    // best first: a word in the title counts for more than many in the text, then the number
    // of occurrences decides, then the order of the contents.
    [[nodiscard]] QList<int> find(const QString& query) const;

    // The words of a query: its blank-separated parts.
    [[nodiscard]] static QStringList words(const QString& query);

  private:
    struct Entry {
        QString title;
        QString folded_title;
        QString folded_text;
    };
    QList<Entry> entries_;
};

}  // namespace numora::help
