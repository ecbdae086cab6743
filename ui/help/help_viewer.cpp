// SPDX-License-Identifier: MIT
#include "ui/help/help_viewer.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "ui/help/help_pages.h"
#include "ui/help/help_style.h"

namespace numora::help {
namespace {

// Runs the help window around one piece of state, the browser's source, from which the window
// title, the selected topic and the highlights are derived. The Contents button, the topic list
// and Return in the search field go through open_page(), which sets that source; links and the
// history buttons change it in the browser itself. Either way sourceChanged leads to
// on_source_changed(), which brings the rest into line. Typing in the search field refills the
// list and renews the highlights but leaves the page alone. Apart from this, follow_modal_window()
// keeps the window attached to whichever modal window is active.
constexpr int page_role = Qt::UserRole;
// An index into help_pages(), so the contents page has to stay first there.
constexpr int contents_page = 0;

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("help_viewer"));
    // The help stays open beside the calculator; closing the calculator ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // build_layout() has to come first, since the later steps use the widgets it creates. No page
    // is open yet, so apply_palette() only sets the style sheet here and has nothing to reload.
    build_layout();
    connect_controls();
    apply_palette();
    fill_list();
    fit_to_screen();
}

// Its usual size, or less where the screen has not the room for it and its frame; the page
// and the lists scroll.
void HelpViewer::fit_to_screen() {
    QSize size(920, 660);
    if (const QScreen* shown_on = screen()) {
        QSize frame = frameGeometry().size() - geometry().size();
        if (frame.isEmpty()) {
            // Not framed yet: a title bar and a border's worth.
            frame = QSize(8, 8 + style()->pixelMetric(QStyle::PM_TitleBarHeight));
        }
        // Width and height are limited separately: with 800 by 600 available and a frame of 8 by
        // 32, the window becomes 792 by 568.
        size = size.boundedTo(shown_on->availableGeometry().size() - frame);
    }
    resize(size);
}

void HelpViewer::build_layout() {
    auto* toolbar = new QToolBar(this);
    toolbar->setAccessibleName(tr("Help navigation"));
    toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    back_ = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("&Back"));
    back_->setObjectName(QStringLiteral("help_back"));
    back_->setShortcut(QKeySequence::Back);
    back_->setToolTip(tr("Back to the page shown before (Alt+Left)"));
    forward_ = toolbar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("&Forward"));
    forward_->setObjectName(QStringLiteral("help_forward"));
    forward_->setShortcut(QKeySequence::Forward);
    forward_->setToolTip(tr("Forward again (Alt+Right)"));
    contents_ = toolbar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("&Contents"));
    contents_->setObjectName(QStringLiteral("help_home"));
    contents_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    contents_->setToolTip(tr("The list of all help topics (Alt+Home)"));
    // Nothing has been visited yet; from the first page on, the browser's availability signals
    // switch these two.
    back_->setEnabled(false);
    forward_->setEnabled(false);

    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("help_search"));
    search_->setPlaceholderText(tr("Search the help"));
    search_->setClearButtonEnabled(true);
    search_->setToolTip(tr("Finds the topics that contain all the words typed (Ctrl+F)"));
    search_->setAccessibleName(tr("Search the help"));
    list_caption_ = new QLabel(this);
    list_caption_->setObjectName(QStringLiteral("help_list_caption"));
    list_caption_->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("help_topics"));
    list_->setAccessibleName(tr("Help topics"));
    // The buddy makes the mnemonic in "&Topics" move the keyboard focus to the list.
    list_caption_->setBuddy(list_);

    auto* side = new QWidget(this);
    auto* side_layout = new QVBoxLayout(side);
    side_layout->setContentsMargins(0, 0, 0, 0);
    side_layout->addWidget(search_);
    side_layout->addWidget(list_caption_);
    side_layout->addWidget(list_, 1);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("help_browser"));
    browser_->setOpenExternalLinks(false);

    auto* splitter = new QSplitter(this);
    splitter->addWidget(side);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    // The two widths add up to the usual 920 of fit_to_screen(); the splitter shares out the width
    // it really gets in this proportion.
    splitter->setSizes({250, 670});
    splitter->setChildrenCollapsible(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 0, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(toolbar);
    layout->addWidget(splitter, 1);
}

void HelpViewer::connect_controls() {
    connect(back_, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward_, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(contents_, &QAction::triggered, this, [this] { open_page(contents_page); });
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::on_source_changed);
    // Activation covers the keyboard and itemClicked a plain click. Where one click delivers both
    // signals, the second open_page() finds the page already shown and adds no step to the
    // history.
    connect(list_, &QListWidget::itemActivated, this, &HelpViewer::on_item_activated);
    connect(list_, &QListWidget::itemClicked, this, &HelpViewer::on_item_activated);
    // No page change is under way here, so browser_->source() does name the page shown, unlike
    // inside on_source_changed().
    connect(search_, &QLineEdit::textChanged, this, [this] {
        fill_list();
        highlight_search_words(browser_->source());
    });
    connect(search_, &QLineEdit::returnPressed, this, &HelpViewer::on_search_return);
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        search_->setFocus(Qt::ShortcutFocusReason);
        search_->selectAll();
    });
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &HelpViewer::on_escape);
}

void HelpViewer::open_topic(int topic) {
    const int page = page_index_for_topic(topic);
    open_page(page < 0 ? contents_page : page);
}

void HelpViewer::open_contents() {
    open_page(contents_page);
    search_->setFocus(Qt::OtherFocusReason);
    // The old query stays, but selected, so the first character typed replaces it.
    search_->selectAll();
}

void HelpViewer::open_page(int page) {
    const QUrl url = page_url(page);
    if (browser_->source() == url) {
        // Already shown: back at its top, as a fresh opening would be.
        browser_->verticalScrollBar()->setValue(0);
        return;
    }
    browser_->setSource(url);
}

// Worked out from the browser at each call, so it also follows links and the history. Inside
// on_source_changed() it would still give the page before, which is why that method uses the URL
// it is handed.
int HelpViewer::current_page() const {
    return page_index_for_url(browser_->source());
}

void HelpViewer::present() {
    // Done before show(), so that the window appears already attached to an open modal window
    // instead of being blocked by it.
    follow_modal_window();
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
}

void HelpViewer::fill_list() {
    // A query of blanks alone becomes empty here and lists all topics.
    const QString query = search_->text().simplified();
    QList<int> pages;
    if (query.isEmpty()) {
        list_caption_->setText(tr("&Topics"));
        for (int page = 0; page < static_cast<int>(help_pages().size()); ++page) {
            pages.append(page);
        }
    } else {
        pages = index_.find(query);
        list_caption_->setText(
            pages.isEmpty() ? tr("No topic contains all these words.")
            : pages.size() == 1
                ? tr("One topic contains all these words:")
                : tr("%1 topics contain all these words, the best first:").arg(pages.size()));
    }
    list_->clear();
    for (const int page : pages) {
        auto* item = new QListWidgetItem(index_.title(page), list_);
        // In a search the row is not the page number: for matches 5 and 2, row 0 holds page 5.
        // Whatever opens or selects a row must read the page from this role.
        item->setData(page_role, page);
    }
    // Clearing the list dropped the selection, so the page shown is marked again if it is among
    // the new rows.
    select_in_list(current_page());
}

void HelpViewer::select_in_list(int page) {
    for (int row = 0; row < list_->count(); ++row) {
        if (list_->item(row)->data(page_role).toInt() == page) {
            // The selection only mirrors the page shown, so the list keeps its signals to itself
            // while the row changes.
            const QSignalBlocker quiet(list_);
            list_->setCurrentRow(row);
            return;
        }
    }
    // The page shown is not in the list, as when it lacks a word of the query, so no row may look
    // chosen.
    list_->clearSelection();
}

// While this signal is delivered, the browser's source() still names the page before.
void HelpViewer::on_source_changed(const QUrl& source) {
    const int page = page_index_for_url(source);
    // A negative index means the source is no help page; index_ has no title for it, hence the
    // general text.
    setWindowTitle(page < 0 ? tr("Numora Help") : tr("Numora Help - %1").arg(index_.title(page)));
    browser_->setAccessibleName(page < 0 ? tr("Help page") : index_.title(page));
    select_in_list(page);
    highlight_search_words(source);
}

void HelpViewer::on_item_activated(QListWidgetItem* item) {
    open_page(item->data(page_role).toInt());
}

void HelpViewer::on_search_return() {
    // An empty query lists all topics, and Return must not open the first of them. With words
    // typed, row 0 is the best match, because fill_list() keeps the order of find().
    if (list_->count() > 0 && !search_->text().simplified().isEmpty()) {
        open_page(list_->item(0)->data(page_role).toInt());
    }
}

void HelpViewer::on_escape() {
    if (search_->hasFocus() && !search_->text().isEmpty()) {
        // Clearing emits textChanged, which restores the full list and removes the highlights; the
        // next Escape then closes the window.
        search_->clear();
        return;
    }
    close();
}

// Marks the words with extra selections, which are drawn over the text and leave the document
// unchanged, then scrolls to the topmost match. The URL is a parameter because the browser's own
// source lags behind during a page change.
void HelpViewer::highlight_search_words(const QUrl& shown) {
    QList<QTextEdit::ExtraSelection> selections;
    QTextCharFormat marked;
    marked.setBackground(palette().color(QPalette::Highlight));
    marked.setForeground(palette().color(QPalette::HighlightedText));
    QTextDocument* document = browser_->document();
    for (const QString& word : HelpSearchIndex::words(search_->text().simplified())) {
        // Each search resumes behind the match before it and ends with a null cursor. Letter case
        // is ignored, as in the index.
        for (QTextCursor found = document->find(word); !found.isNull();
             found = document->find(word, found)) {
            selections.append({found, marked});
        }
    }
    // Set even when the list is empty, since that is what removes the marks of an earlier query.
    browser_->setExtraSelections(selections);
    // A link to a place in the page has scrolled there already.
    if (selections.isEmpty() || !shown.fragment().isEmpty()) {
        return;
    }
    // The selections are grouped by word, not by place: for "sine angle" the first entry is a
    // "sine" even if an "angle" stands higher on the page.
    const auto first = std::min_element(
        selections.cbegin(), selections.cend(),
        [](const auto& a, const auto& b) { return a.cursor.position() < b.cursor.position(); });
    QTextCursor at_first(document);
    // Only a position is set, without a selected range, so no ordinary selection covers the
    // highlight.
    at_first.setPosition(first->cursor.selectionStart());
    browser_->setTextCursor(at_first);
    browser_->ensureCursorVisible();
}

void HelpViewer::apply_palette() {
    // A document applies its default style sheet while it parses HTML, so a page already shown
    // takes the new colours only through the reload below.
    browser_->document()->setDefaultStyleSheet(help_style_sheet(palette()));
    if (!browser_->source().isEmpty()) {
        browser_->reload();
    }
}

bool HelpViewer::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked) {
        // A modal window opened while the help was showing: follow it once it is shown.
        QMetaObject::invokeMethod(this, &HelpViewer::follow_modal_window, Qt::QueuedConnection);
    }
    return QWidget::event(event);
}

bool HelpViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == followed_ && event->type() == QEvent::Hide) {
        // The modal window followed closes: follow the one below it, once it is gone.
        QMetaObject::invokeMethod(this, &HelpViewer::follow_modal_window, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

void HelpViewer::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        apply_palette();
        // The marks carry colours of the old palette, and the reload has rebuilt the text they
        // belonged to, so they are made anew afterwards.
        highlight_search_words(browser_->source());
    }
    QWidget::changeEvent(event);
}

void HelpViewer::follow_modal_window() {
    // The program's windows are modal, and a modal window blocks every window but its own
    // transient children: the help is made a child of the modal window on top, so the page
    // stays usable beside the window that asked for it. It is followed while it is open (its
    // closing hands the help to the modal window below) and replaced when another opens over
    // it (the help is then blocked, see event()). Without a modal window the help stands alone.
    QWidget* modal = QApplication::activeModalWidget();
    // A window cannot be its own transient parent.
    if (modal == this) {
        return;
    }
    if (followed_ != modal) {
        // A modal window that has been destroyed reads as null through the QPointer, so the filter
        // is removed only from a living one.
        if (followed_ != nullptr) {
            followed_->removeEventFilter(this);
        }
        followed_ = modal;
        if (modal != nullptr) {
            modal->installEventFilter(this);
        }
    }
    // Creates the native window if there is none yet; before the first show windowHandle() would
    // otherwise be null in the lines below.
    winId();
    QWindow* owner = modal != nullptr ? modal->windowHandle() : nullptr;
    if (windowHandle()->transientParent() != owner) {
        windowHandle()->setTransientParent(owner);
    }
}

}  // namespace numora::help
