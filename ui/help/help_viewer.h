// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>

#include "ui/help/help_search.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTextBrowser;
class QUrl;

namespace numora::help {

// The help window: the contents list (or, while the search field holds words, the pages that
// contain them all, best first), the page in a text browser with back and forward, and links
// between the pages. Its colours follow the application's palette.
class HelpViewer final : public QWidget {
    Q_OBJECT

  public:
    explicit HelpViewer(QWidget* parent = nullptr);

    // Shows the page of a topic number; an unknown number shows the contents page.
    void open_topic(int topic);
    // Shows the contents page and puts the keyboard focus in the search field.
    void open_contents();
    // Shows the window, raised and active, usable even while a modal dialog is open.
    void present();

    // The index in help_pages() of the page shown, or -1.
    [[nodiscard]] int current_page() const;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void build_layout();
    void fit_to_screen();
    void connect_controls();
    void open_page(int page);
    void fill_list();
    void select_in_list(int page);
    void on_source_changed(const QUrl& source);
    void on_item_activated(QListWidgetItem* item);
    void on_search_return();
    void on_escape();
    void highlight_search_words(const QUrl& shown);
    void apply_palette();
    void follow_modal_window();

    HelpSearchIndex index_;
    QTextBrowser* browser_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* list_caption_ = nullptr;
    QListWidget* list_ = nullptr;
    QAction* back_ = nullptr;
    QAction* forward_ = nullptr;
    QAction* contents_ = nullptr;
    // The modal window the help is a transient child of, watched for its closing.
    QPointer<QWidget> followed_;
};

}  // namespace numora::help
