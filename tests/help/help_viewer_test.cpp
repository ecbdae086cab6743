// SPDX-License-Identifier: MIT
// The help viewer driven as a person uses it: through the three functions the program calls,
// the search field, the topic list, the links and the toolbar.

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStyleHints>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>
#include <QtTest>

#include "ui/help/help.h"
#include "ui/help/help_pages.h"
#include "ui/help/help_viewer.h"

namespace {

using numora::help::HelpViewer;

// The one help window, or null.
HelpViewer* open_viewer() {
    // Null stands for both no window and more than one, so a test that asks for the viewer also
    // notices a second window opened by mistake.
    HelpViewer* found = nullptr;
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* viewer = qobject_cast<HelpViewer*>(widget)) {
            found = viewer;
            ++count;
        }
    }
    return count == 1 ? found : nullptr;
}

// Looks a child up by type and object name at any depth. It gives null if there is none, and the
// callers use the result directly, so the names here must stay in step with those the viewer sets.
template <typename Child>
Child* part(HelpViewer* viewer, const char* name) {
    return viewer->findChild<Child*>(QLatin1String(name));
}

QTextBrowser* browser(HelpViewer* viewer) {
    return part<QTextBrowser>(viewer, "help_browser");
}

// The title comes from the loaded document and not from the window, so it tells which page is
// really displayed.
QString page_title(HelpViewer* viewer) {
    return browser(viewer)->document()->metaInformation(QTextDocument::DocumentTitle);
}

// Gives the titles in list order, which the search tests take as the ranking. Items that are
// merely hidden would be counted as well, so filtering must remove them from the list.
QStringList listed_titles(HelpViewer* viewer) {
    QStringList titles;
    auto* list = part<QListWidget>(viewer, "help_topics");
    for (int row = 0; row < list->count(); ++row) {
        titles << list->item(row)->text();
    }
    return titles;
}

// Clicks a control through the window system, so that a window blocked by a modal dialog
// ignores the click as it would ignore a person's.
void click_through_window(HelpViewer* viewer, QWidget* control) {
    // The click goes to the window and not to the control, so the centre of the control has to be
    // given in the viewer's coordinates.
    const QPoint at = control->mapTo(viewer, control->rect().center());
    // A pause, as a person makes: two clicks on the same button are not a double click, and
    // the windows have settled.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    // Sent to the QWindow, because a click sent straight to the widget would skip the blocking by
    // modal windows that the caller wants to test.
    QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
}

// The action itself cannot be clicked, so this finds the button the tool bar made for it. It is
// null if the action is not on the bar.
QToolButton* toolbar_button(HelpViewer* viewer, const char* action_name) {
    auto* action = part<QAction>(viewer, action_name);
    return qobject_cast<QToolButton*>(part<QToolBar>(viewer, "")->widgetForAction(action));
}

// The position, in the browser's viewport, of the first link whose target starts with href.
QPoint link_position(QTextBrowser* text, const QString& href) {
    // A fragment is a run of characters with one format, so a link shows up as a fragment whose
    // format is an anchor.
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (format.isAnchor() && format.anchorHref().startsWith(href)) {
                QTextCursor cursor(text->document());
                // A cursor reports the format of the character before it, so one past the start
                // lies inside the link, not at its edge.
                cursor.setPosition(fragment.fragment().position() + 1);
                text->setTextCursor(cursor);
                // Scrolling comes before the rectangle is taken, since the rectangle is relative
                // to the viewport and would be stale after a scroll.
                text->ensureCursorVisible();
                return text->cursorRect(cursor).center();
            }
        }
    }
    // No link found; callers test that x is not negative before they click.
    return {-1, -1};
}

// The main window as far as the help is concerned: its destruction tells the help to quit.
class StandInMainWindow : public QWidget {
  public:
    ~StandInMainWindow() override { numora::QuitHelp(); }
};

}  // namespace

class HelpViewerTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this after every test function, also after one that returned early on a
    // failure. Without it a leftover window would carry its page and search text into the next
    // test.
    void cleanup() { numora::QuitHelp(); }

    void every_topic_number_opens_its_page_in_one_window() {
        const struct {
            int topic;
            const char* title;
        } topics[] = {
            {100, "Functions"},
            {200, "Handy formulas and information"},
            {300, "Systems of equations"},
            {301, "Linear systems"},
            {302, "Nonlinear systems"},
            {999, "Contents"},
        };
        for (const auto& [topic, title] : topics) {
            // Nothing closes the help between the rounds, so the viewer from the previous topic
            // must be reused: a second window would make open_viewer return null.
            numora::OpenHelpTopic(topic);
            HelpViewer* viewer = open_viewer();
            QVERIFY2(viewer != nullptr, "exactly one help window");
            QVERIFY(viewer->isVisible());
            QCOMPARE(page_title(viewer), QLatin1String(title));
            QVERIFY(viewer->windowTitle().endsWith(QLatin1String(title)));
            // The topic list has to follow a page opened from outside it, not only its own clicks.
            QCOMPARE(part<QListWidget>(viewer, "help_topics")->currentItem()->text(),
                     QLatin1String(title));
        }
    }

    void contents_opens_with_the_search_field_ready() {
        // Opens another page first, so that Contents is shown because of the next call and not
        // because the viewer happened to start there.
        numora::OpenHelpTopic(301);
        numora::OpenHelpContents();
        HelpViewer* viewer = open_viewer();
        // focusWidget is null while no window of the application is active, so the focus can be
        // checked only after the wait.
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        QCOMPARE(page_title(viewer), QStringLiteral("Contents"));
        QCOMPARE(QApplication::focusWidget(), part<QLineEdit>(viewer, "help_search"));
    }

    void search_finds_topics_by_name_and_by_a_word_of_their_text() {
        numora::OpenHelpContents();
        HelpViewer* viewer = open_viewer();
        auto* search = part<QLineEdit>(viewer, "help_search");
        const struct {
            const char* typed;
            const char* best;
        } searches[] = {
            {"atan2", "Functions"},
            {"Heron", "Handy formulas and information"},
            {"condf", "Linear systems"},
            {"guess damped", "Nonlinear systems"},
        };
        for (const auto& [typed, best] : searches) {
            // keyClicks types at the cursor and keeps what is there, so the previous words must go
            // first.
            search->clear();
            QTest::keyClicks(search, QLatin1String(typed));
            const QStringList found = listed_titles(viewer);
            // Checked before first(), which must not be called on an empty list.
            QVERIFY2(!found.isEmpty(), typed);
            QCOMPARE(found.first(), QLatin1String(best));
        }
        search->clear();
        // The first word alone finds a topic, as shown above, so an empty list proves that every
        // typed word has to match.
        QTest::keyClicks(search, QStringLiteral("atan2 xyzzy"));
        QVERIFY(listed_titles(viewer).isEmpty());
        search->clear();
        // An empty search lists all pages again, one row for each entry of help_pages().
        QCOMPARE(listed_titles(viewer).size(), static_cast<int>(numora::help::help_pages().size()));
    }

    void a_search_opens_its_best_topic_with_the_words_marked() {
        numora::OpenHelpContents();
        HelpViewer* viewer = open_viewer();
        auto* search = part<QLineEdit>(viewer, "help_search");
        QTest::keyClicks(search, QStringLiteral("rootc"));
        // Typing only filters the list; this key press is what the test uses to open the best
        // match.
        QTest::keyClick(search, Qt::Key_Return);
        QCOMPARE(page_title(viewer), QStringLiteral("Functions"));
        const QList<QTextEdit::ExtraSelection> marks = browser(viewer)->extraSelections();
        // More than three marks show that occurrences throughout the page are marked and not just
        // the first.
        QVERIFY(marks.size() > 3);
        for (const QTextEdit::ExtraSelection& mark : marks) {
            // Lowered before comparing, since the marks may cover the word in any case, such as at
            // the start of a sentence.
            QCOMPARE(mark.cursor.selectedText().toLower(), QStringLiteral("rootc"));
        }
        search->clear();
        QVERIFY(browser(viewer)->extraSelections().isEmpty());
    }

    void links_and_back_and_forward_move_between_pages() {
        numora::OpenHelpContents();
        HelpViewer* viewer = open_viewer();
        QTextBrowser* text = browser(viewer);
        const QPoint link = link_position(text, QStringLiteral("linear-systems.html"));
        QVERIFY(link.x() >= 0);
        // Clicks the viewport, because link_position gives viewport coordinates and the browser
        // handles its mouse events there.
        QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, link);
        QCOMPARE(page_title(viewer), QStringLiteral("Linear systems"));
        // Back and forward depend on the history made by the link click, so these steps must keep
        // their order: Contents, Linear systems, Contents, Linear systems.
        QTest::mouseClick(toolbar_button(viewer, "help_back"), Qt::LeftButton);
        QCOMPARE(page_title(viewer), QStringLiteral("Contents"));
        QTest::mouseClick(toolbar_button(viewer, "help_forward"), Qt::LeftButton);
        QCOMPARE(page_title(viewer), QStringLiteral("Linear systems"));
        auto* list = part<QListWidget>(viewer, "help_topics");
        // Moving through the history must update the list selection as well as the page.
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Linear systems"));
    }

    // A link to a page that does not exist, or to an anchor missing on its page, shows an empty
    // page or the wrong place: every link of every page must lead somewhere.
    void every_link_leads_to_a_page_and_its_anchor() {
        const int count = static_cast<int>(numora::help::help_pages().size());
        for (int page = 0; page < count; ++page) {
            QTextDocument document;
            // Each page is parsed in a document of its own, so no viewer is needed and pages that
            // nothing links to are checked too.
            document.setHtml(numora::help::page_html(page));
            QVERIFY2(!document.toPlainText().isEmpty(), numora::help::help_pages()[page].file);
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextCharFormat format = it.fragment().charFormat();
                    // An anchor without a target address is itself a place to jump to, not a link,
                    // so there is nothing to follow.
                    if (!format.isAnchor() || format.anchorHref().isEmpty()) {
                        continue;
                    }
                    // Links are relative to their page: "#top" stays on the page and adds a
                    // fragment, while "functions.html" replaces the file name.
                    const QUrl target =
                        numora::help::page_url(page).resolved(QUrl(format.anchorHref()));
                    const QString where = QLatin1String(numora::help::help_pages()[page].file) +
                                          QLatin1String(" -> ") + format.anchorHref();
                    const int target_page = numora::help::page_index_for_url(target);
                    // A negative index means the address belongs to no help page. The check must
                    // come first, as the index is used to fetch the target page below.
                    QVERIFY2(target_page >= 0, qPrintable(where));
                    if (!target.fragment().isEmpty()) {
                        // Searches the page source for the attribute as written, so an anchor must
                        // be given as name with double quotes; one marked only by an id would not
                        // be found.
                        const QString anchor = QStringLiteral("name=\"%1\"").arg(target.fragment());
                        QVERIFY2(numora::help::page_html(target_page).contains(anchor),
                                 qPrintable(where));
                    }
                }
            }
        }
    }

    void the_help_closes_with_the_main_window() {
        auto* main_window = new StandInMainWindow;
        main_window->show();
        numora::OpenHelpTopic(100);
        // A QPointer turns null when its object is destroyed, which a plain pointer would not
        // show.
        QPointer<HelpViewer> viewer = open_viewer();
        QVERIFY(!viewer.isNull());
        delete main_window;
        // No events are processed after the delete, so the viewer must be gone by the time
        // QuitHelp returns; a deletion left to the event loop would fail here.
        QVERIFY(viewer.isNull());
        // It comes back when asked again, as a new window.
        numora::OpenHelpTopic(200);
        QVERIFY(open_viewer() != nullptr);
    }

    // The program's windows are modal: the main window, and over it the system windows, which
    // open their help topic while they are shown. The help must take clicks whichever modal
    // window is on top, also one opened or closed while the help was showing.
    void the_help_is_usable_over_modal_windows() {
        QDialog main_window;
        QDialog system_window;
        QStringList pages_after_clicks;
        // Goes to Contents by a real click, notes the page reached, then opens a topic again. That
        // last step matters: from Contents, an ignored click would look like one that worked.
        auto click_contents_then_topic = [&](int topic) {
            HelpViewer* viewer = open_viewer();
            QApplication::processEvents();
            click_through_window(viewer, toolbar_button(viewer, "help_home"));
            pages_after_clicks << page_title(viewer);
            numora::OpenHelpTopic(topic);
        };
        // exec() blocks, so the steps are queued beforehand and run once the dialog's own event
        // loop has started.
        QTimer::singleShot(0, &main_window, [&] {
            numora::OpenHelpTopic(100);
            click_contents_then_topic(100);
            // Queued in the same way for the inner dialog, so these clicks happen while both modal
            // windows are open.
            QTimer::singleShot(0, &system_window, [&] {
                click_contents_then_topic(301);
                click_contents_then_topic(301);
                system_window.reject();
            });
            system_window.exec();
            // The inner dialog is closed again, so this click checks that the help still responds
            // with only the main window left.
            click_contents_then_topic(100);
            main_window.reject();
        });
        main_window.exec();
        // Four clicks are expected: one before the inner dialog, two during it and one after. The
        // comparison waits until here because a failed QCOMPARE inside a lambda would leave only
        // the lambda.
        QCOMPARE(pages_after_clicks, QStringList(4, QStringLiteral("Contents")));
    }

    void the_pages_follow_the_palette() {
        numora::OpenHelpTopic(300);
        HelpViewer* viewer = open_viewer();
        // The palette belongs to the whole application, so it is kept to be put back for the tests
        // that follow.
        const QPalette original = QApplication::palette();
        QPalette dark = original;
        dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        dark.setColor(QPalette::Text, QColor(0xe8, 0xe8, 0xe8));
        dark.setColor(QPalette::Link, QColor(0x7a, 0xb7, 0xff));
        QApplication::setPalette(dark);
        // Lets the palette change reach the viewer before its text is inspected.
        QApplication::processEvents();
        // Looked up after the change, so the position fits the page as it is now laid out.
        const QPoint link = link_position(browser(viewer), QStringLiteral("linear-systems.html"));
        QVERIFY(link.x() >= 0);
        const QTextCursor at_link = browser(viewer)->cursorForPosition(link);
        // The link must have taken exactly the Link colour set above, which proves that the open
        // page was restyled without being opened again.
        QCOMPARE(at_link.charFormat().foreground().color(), QColor(0x7a, 0xb7, 0xff));
        QApplication::setPalette(original);
    }
};

// Provides main with a QApplication and runs the private slots as tests. The moc file is included
// below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
