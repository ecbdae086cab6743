// SPDX-License-Identifier: MIT
#include "ui/toolkit/template_dialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShortcutEvent>
#include <QStyle>
#include <QTimer>

#include "platform/computation.h"
#include "resources/string_table.h"
#include "ui/layouts/control_caption.h"
#include "ui/toolkit/dialog_units.h"
#include "ui/toolkit/group_frame.h"
#include "ui/toolkit/history_keys.h"
#include "ui/toolkit/list_box.h"
#include "ui/toolkit/program_icon.h"
#include "ui/toolkit/static_text.h"
#include "ui/toolkit/window_fit.h"

namespace numora {
namespace {

using enum ControlKind;

bool has_style(const ControlTemplate& spec, std::uint32_t style) {
    return (spec.style & style) != 0;
}

// A combo_box counts because its line can be typed into; a drop_down_list does not.
bool is_edit(ControlKind kind) {
    return kind == edit || kind == multiline_edit || kind == combo_box;
}

QComboBox* new_combo_box(const ControlTemplate& spec, QWidget* parent, const QRect& place) {
    auto* combo = new QComboBox(parent);
    if (spec.kind == combo_box) {
        combo->setEditable(true);
        // The list is a history that only the program changes; typing neither adds to it nor
        // completes from it, and Up and Down walk it.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setDuplicatesEnabled(true);
        combo->setCompleter(nullptr);
        // The filter is a child of the combo box and goes with it, so no pointer is kept.
        new HistoryKeys(combo);
    }
    for (const char* item : spec.items) {
        combo->addItem(QString::fromUtf8(item));
    }
    // The layout's height holds the closed box and the dropped list.
    const int closed_height = combo->sizeHint().height();
    const int row_height = std::max(1, combo->fontMetrics().height() + 2);
    // A place 100 high with a closed box of 24 and rows of 18 leaves 76 / 18 = 4 visible entries.
    // A place too low for a list still shows 1.
    combo->setMaxVisibleItems(std::max(1, (place.height() - closed_height) / row_height));
    combo->view()->setTextElideMode(Qt::ElideNone);
    return combo;
}

// One line of text, in dialog units.
constexpr int line_height = 8;

StaticText* new_static_text(const ControlTemplate& spec, QWidget* parent) {
    // A static taller than a line wraps its words.
    auto* label =
        new StaticText(QString::fromUtf8(spec.text), spec.rect.height > line_height, parent);
    // Centred wins when both styles are set.
    const Qt::Alignment across = has_style(spec, centred)         ? Qt::AlignHCenter
                                 : has_style(spec, right_aligned) ? Qt::AlignRight
                                                                  : Qt::AlignLeft;
    label->setAlignment(across | Qt::AlignTop);
    return label;
}

QLabel* new_program_icon(QWidget* parent, const QRect& place) {
    auto* label = new QLabel(parent);
    const int side = std::min(place.width(), place.height());
    label->setPixmap(program_icon().pixmap(QSize(side, side)));
    label->setAlignment(Qt::AlignCenter);
    label->setAccessibleName(QStringLiteral("Numora"));
    return label;
}

// A caption as a screen reader says it: without the mnemonic's mark or a closing "=".
QString caption_name(QString name) {
    // "&&" is a plain "&": of the two, the one not followed by another goes.
    static const QRegularExpression mark(QStringLiteral("&(?!&)"));
    name.remove(mark);
    // Blanks and equals signs can alternate, so the loop takes either: "Width = " loses a blank,
    // the sign and the other blank.
    while (name.endsWith(QLatin1Char('=')) || name.endsWith(QLatin1Char(' '))) {
        name.chop(1);
    }
    return name;
}

// The place of a control in a window larger than its layout by `extra`.
QRect followed(const QRect& place, const Anchor& anchor, const QSize& extra) {
    // Each edge moves by its own percentage of the extra size. A control at 10 and 20 wide,
    // anchored 50 left and 100 right, with 40 extra, runs from 10 + 20 = 30 to 10 + 20 + 40 = 70
    // and is 40 wide. The right and bottom edges are computed as start plus size, since
    // QRect::right() lies one pixel short of that.
    const int left = place.left() + extra.width() * anchor.left / 100;
    const int right = place.left() + place.width() + extra.width() * anchor.right / 100;
    const int top = place.top() + extra.height() * anchor.top / 100;
    const int bottom = place.top() + place.height() + extra.height() * anchor.bottom / 100;
    return {left, top, right - left, bottom - top};
}

// How much wider (or taller) a window must be for a control that takes `share` percent of the
// extra size to grow from `now` to `needed`.
int growth_for(int needed, int now, int share) {
    // Rounded up, so that the control's share does not fall a pixel short: 15 more at 40 percent
    // gives (1500 + 39) / 40 = 38, and 40 percent of 38 is 15 again, where 37 would give 14. A
    // control without a share cannot grow and asks for nothing.
    return share <= 0 || needed <= now ? 0 : ((needed - now) * 100 + share - 1) / share;
}

}  // namespace

TemplateDialog::TemplateDialog(const DialogTemplate& layout, QWidget* parent)
    : QDialog(parent), layout_(layout) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(layout.title));
    // The font must be set before the page and the controls are built, because their dialog units
    // are measured from font(). Naming comes last, as it reads the texts and tooltips of finished
    // controls.
    setFont(dialog_font(layout.font));
    installEventFilter(this);
    build_page();
    build_controls();
    name_controls();
    // A control that takes the focus scrolls into sight, all of it, where the window is too
    // small to show every control.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { bring_into_sight(now); });
}

TemplateDialog::~TemplateDialog() {
    // Hiding the dialog on its way out still moves the focus; no handler may hear of it.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    // The derived part of the dialog is already gone here, while the child widgets live until the
    // QWidget base deletes them. Signals and events they send on the way must not reach this
    // object any more.
    for (const Control& control : controls_) {
        control.widget->disconnect(this);
    }
    for (QWidget* child : findChildren<QWidget*>()) {
        child->removeEventFilter(this);
    }
}

void TemplateDialog::build_page() {
    const DialogUnits units(font());
    layout_size_ = QSize(units.x(layout_.width), units.y(layout_.height));
    // A smallest size of 0 in the layout stands for the full size in that direction.
    smallest_size_ =
        QSize(units.x(layout_.smallest_width > 0 ? layout_.smallest_width : layout_.width),
              units.y(layout_.smallest_height > 0 ? layout_.smallest_height : layout_.height));
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setFocusPolicy(Qt::NoFocus);
    // The page follows the viewport's size but does not go below its minimum; from there on scroll
    // bars appear. Its resize event is what makes eventFilter place the controls again.
    scroll_->setWidgetResizable(true);
    scroll_->viewport()->setAutoFillBackground(false);
    page_ = new QWidget(scroll_);
    page_->setMinimumSize(smallest_size_);
    scroll_->setWidget(page_);
    // Until it is shown on a screen; see fit_to_screen.
    setFixedSize(layout_size_);
}

void TemplateDialog::build_controls() {
    const DialogUnits units(font());
    controls_.reserve(layout_.controls.size());
    for (const ControlTemplate& spec : layout_.controls) {
        QWidget* widget = create_control(spec, units);
        QRect place = units.rect(spec.rect);
        // The layout's height includes the dropped list, which new_combo_box has turned into a
        // number of entries; the closed box gets its natural height.
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            place.setHeight(combo->sizeHint().height());
        }
        // The control's id is also the id of its tooltip in the string table; an empty text sets
        // none.
        if (layout_.tooltips && spec.id != no_control_id) {
            const char* tip = string_resource(spec.id);
            if (tip[0] != '\0') {
                widget->setToolTip(QString::fromUtf8(tip));
            }
        }
        // Tab skips the control, but a click still focuses it. A widget that takes no focus at all
        // must not gain it here.
        if (has_style(spec, no_tab_stop) && widget->focusPolicy() != Qt::NoFocus) {
            widget->setFocusPolicy(Qt::ClickFocus);
        }
        widget->setEnabled(!has_style(spec, disabled));
        widget->setVisible(!has_style(spec, hidden));
        // The entry points into layout_.controls, so those templates must stay where they are for
        // as long as the dialog lives.
        controls_.push_back({&spec, widget, place});
        // Connected after the text, the items and the state are set, so that building a control
        // notifies nobody. The overrides of a derived dialog do not exist yet at this point.
        connect_notifications(spec, widget);
    }
    place_controls();
    group_radio_buttons();
    // Every key passes the dialog's filter first: accelerators and typing filters.
    for (QWidget* child : findChildren<QWidget*>()) {
        // The search goes through all levels, so the line edit inside a combo box is filtered too,
        // as are page_ and scroll_, which eventFilter treats apart.
        child->installEventFilter(this);
    }
}

QWidget* TemplateDialog::create_control(const ControlTemplate& spec, const DialogUnits& units) {
    const QString text = QString::fromUtf8(spec.text);
    switch (spec.kind) {
        case group_box:
            return new GroupFrame(text, page_);
        case static_text:
            return new_static_text(spec, page_);
        case edit: {
            auto* line = new QLineEdit(text, page_);
            line->setReadOnly(has_style(spec, read_only));
            // Without a positive length, Qt's own limit stays in place.
            if (spec.max_length > 0) {
                line->setMaxLength(spec.max_length);
            }
            return line;
        }
        case multiline_edit: {
            auto* lines = new QPlainTextEdit(text, page_);
            lines->setReadOnly(has_style(spec, read_only));
            lines->setLineWrapMode(has_style(spec, horizontal_scroll)
                                       ? QPlainTextEdit::NoWrap
                                       : QPlainTextEdit::WidgetWidth);
            // A tab stop every eight average characters, as in classic edit controls; unrounded,
            // so that the columns of a fixed-pitch font stay columns from tab to tab.
            lines->setTabStopDistance(units.exact_x(32));
            return lines;
        }
        case combo_box:
        case drop_down_list:
            return new_combo_box(spec, page_, units.rect(spec.rect));
        case list_box: {
            auto* list = new ListBox(page_);
            for (const char* item : spec.items) {
                list->addItem(QString::fromUtf8(item));
            }
            return list;
        }
        case push_button:
        case default_button: {
            auto* button = new QPushButton(text, page_);
            // Enter is the dialog's: the focused button or else the default one.
            button->setAutoDefault(false);
            button->setDefault(spec.kind == default_button);
            return button;
        }
        case radio_button: {
            auto* radio = new QRadioButton(text, page_);
            // Qt's automatic exclusivity joins all radio buttons of one parent, and here they
            // share page_. group_radio_buttons forms the groups instead.
            radio->setAutoExclusive(false);
            return radio;
        }
        case check_box:
            return new QCheckBox(text, page_);
        case progress_bar: {
            auto* bar = new QProgressBar(page_);
            bar->setRange(0, 100);
            bar->setValue(0);
            bar->setTextVisible(false);
            return bar;
        }
        case icon:
            return new_program_icon(page_, units.rect(spec.rect));
        case canvas:
            // A canvas gets the plain widget below.
            break;
    }
    return new QWidget(page_);
}

void TemplateDialog::name_controls() {
    for (Control& control : controls_) {
        const ControlTemplate& spec = *control.spec;
        if (const QString tip = control.widget->toolTip(); !tip.isEmpty()) {
            control.widget->setAccessibleDescription(tip);
        }
        // Captions, statics and the icon name themselves.
        if (spec.text[0] != '\0' || spec.kind == static_text || spec.kind == icon) {
            continue;
        }
        // The caption is kept with the control, not just its text. It is null when the layout
        // offers none, and the control then stays without a name until set_accessible_name gives
        // it one.
        control.caption = caption_of(layout_, spec);
        if (control.caption != nullptr) {
            name_after(control, QString::fromUtf8(control.caption->text));
        }
    }
}

void TemplateDialog::name_after(const Control& control, const QString& caption) {
    const QString name = caption_name(caption);
    control.widget->setAccessibleName(name);
    // The line edit inside an editable combo box is a widget of its own to a screen reader, so it
    // bears the same name.
    if (auto* combo = qobject_cast<QComboBox*>(control.widget); combo && combo->lineEdit()) {
        combo->lineEdit()->setAccessibleName(name);
    }
}

void TemplateDialog::set_accessible_name(int id, const QString& name) {
    for (Control& control : controls_) {
        if (control.spec->id == id) {
            // A name given by id replaces the one from the caption, and the link to that caption
            // goes with it.
            control.caption = nullptr;
            name_after(control, name);
        }
    }
}

void TemplateDialog::place_controls() {
    // The extra size is negative in a window smaller than its layout, but not below the smallest
    // size. With a layout 400 wide, a smallest width of 300 and a page of 350 it is -50, and a
    // control anchored at 100 percent moves 50 to the left. A page of 200 counts as 300 and gives
    // -100.
    const QSize extra = (page_->size() - layout_size_).expandedTo(smallest_size_ - layout_size_);
    for (const Control& control : controls_) {
        control.widget->setGeometry(followed(control.place, control.spec->anchor, extra));
    }
}

QSize TemplateDialog::growth_for_texts() const {
    QSize growth(0, 0);
    for (const Control& control : controls_) {
        const Anchor& anchor = control.spec->anchor;
        // A hidden control asks for nothing. One whose opposite edges move by the same share only
        // shifts, so a larger window would not show more of its text.
        if (control.widget->isHidden() ||
            (anchor.right == anchor.left && anchor.bottom == anchor.top)) {
            continue;
        }
        const QSize needed = size_for_whole_text(*control.widget);
        // The largest wish counts, not the sum, because each control takes its share of the same
        // extra size.
        growth = growth.expandedTo(
            {growth_for(needed.width(), control.place.width(), anchor.right - anchor.left),
             growth_for(needed.height(), control.place.height(), anchor.bottom - anchor.top)});
    }
    return growth;
}

void TemplateDialog::fit_to_screen() {
    const QScreen* screen = screen_of(*this);
    if (screen == nullptr) {
        return;
    }
    const QSize room = room_on_screen(*this, *screen);
    const QSize wanted = layout_size_ + growth_for_texts();
    QSize size = wanted.boundedTo(room);
    // A scroll bar one way takes room the other way, where the screen has it.
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
    // Both tests look at the size before any bar is added, so room made for one bar does not hide
    // the need for the other. In a room of 800 by 500, a smallest size of 600 by 560 is cut in
    // height, and the window becomes one bar wider.
    const QSize cut = size;
    if (cut.height() < smallest_size_.height()) {
        size.setWidth(std::min(room.width(), size.width() + bar));
    }
    if (cut.width() < smallest_size_.width()) {
        size.setHeight(std::min(room.height(), size.height() + bar));
    }
    // A minimum larger than the room would push the window over the screen's edge.
    const QSize smallest = smallest_size_.boundedTo(room);
    const bool across = grows_across(layout_);
    const bool down = grows_down(layout_);
    // Equal minimum and maximum fix a direction in which the layout does not grow. The limits
    // replace the fixed size from build_page and must come before the resize, which they would
    // otherwise hold back.
    setMinimumSize(across ? smallest.width() : size.width(),
                   down ? smallest.height() : size.height());
    setMaximumSize(across ? QWIDGETSIZE_MAX : size.width(), down ? QWIDGETSIZE_MAX : size.height());
    resize(size);
    // A window that has not been moved yet gets its place when it is shown.
    if (testAttribute(Qt::WA_Moved)) {
        keep_on_screen(*this, *screen);
    }
}

void TemplateDialog::setVisible(bool visible) {
    // Fitted before the first showing only, so the window appears at its final size and a later
    // showing keeps the size it has by then.
    if (visible && !fitted_) {
        fitted_ = true;
        fit_to_screen();
    }
    QDialog::setVisible(visible);
    if (visible) {
        // The focus may have been set before the window had its fitted size, so it is scrolled to
        // once more.
        bring_into_sight(focusWidget());
    }
}

void TemplateDialog::bring_into_sight(QWidget* control) {
    // The focus signal covers the whole application and carries null when no widget has the focus;
    // only controls on this page are scrolled to.
    if (control == nullptr || !page_->isAncestorOf(control)) {
        return;
    }
    // The middle with a little more than half the size around it: the whole control, where the
    // viewport holds it.
    const QPoint corner = control->mapTo(page_, QPoint(0, 0));
    const QSize half = control->size() / 2;
    // A control at 40 and 100 wide has its middle at 90; a margin of 51 asks for 39 to 141, which
    // holds all of it.
    scroll_->ensureVisible(corner.x() + half.width(), corner.y() + half.height(), half.width() + 1,
                           half.height() + 1);
}

void TemplateDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // This starts the chain of a resize: the scroll area takes the new size, the page follows it,
    // and the page's resize event leads to place_controls.
    scroll_->setGeometry(rect());
}

void TemplateDialog::connect_notifications(const ControlTemplate& spec, QWidget* widget) {
    const int id = spec.id;
    if (id == no_control_id) {
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, id] { command(id); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // activated reports the user's choice and not setCurrentIndex, which HistoryKeys calls. An
        // entry recalled with Up or Down is therefore heard of through the change of the edit
        // text.
        connect(combo, &QComboBox::activated, this, [this, id] {
            if (programmatic_changes_ == 0) {
                selection_changed(id);
            }
        });
        if (combo->isEditable()) {
            // Text changes pass whatever programmatic_changes_ says, so a text set by code is
            // reported as well.
            connect(combo, &QComboBox::editTextChanged, this, [this, id] { text_changed(id); });
        }
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        connect(list, &QListWidget::currentRowChanged, this, [this, id] {
            // Unlike activated, this signal also comes when code changes the row; code that wants
            // silence has to hold the counter above zero meanwhile.
            if (programmatic_changes_ == 0) {
                selection_changed(id);
            }
        });
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        connect(line, &QLineEdit::textChanged, this, [this, id] { text_changed(id); });
        if (has_style(spec, upper_case)) {
            // textEdited follows the user's edits and not setText, so the correction does not call
            // itself. setText moves the cursor to the end, so the cursor is put back where the
            // typing left it.
            connect(line, &QLineEdit::textEdited, line, [line](const QString& typed) {
                const QString upper = typed.toUpper();
                if (upper != typed) {
                    const int cursor = line->cursorPosition();
                    line->setText(upper);
                    line->setCursorPosition(cursor);
                }
            });
        }
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
        connect(lines, &QPlainTextEdit::textChanged, this, [this, id] { text_changed(id); });
    }
}

// A group is a run of radio buttons in layout order, begun anew by group_start or by any
// other control. A group of one flips at every click; larger groups keep one button checked.
void TemplateDialog::group_radio_buttons() {
    std::vector<QRadioButton*> run;
    auto close_run = [this, &run] {
        if (run.size() > 1) {
            auto* group = new QButtonGroup(this);
            for (QRadioButton* radio : run) {
                group->addButton(radio);
            }
        }
        run.clear();
    };
    // Radio buttons A and B, then C with group_start, D and an edit give the groups A, B and C, D:
    // C closes the first run before it joins the next, and the edit closes the second.
    for (const Control& control : controls_) {
        auto* radio = qobject_cast<QRadioButton*>(control.widget);
        if (radio == nullptr || has_style(*control.spec, group_start)) {
            close_run();
        }
        if (radio != nullptr) {
            run.push_back(radio);
        }
    }
    // A run at the end of the layout has no control after it to close it.
    close_run();
}

QWidget* TemplateDialog::control(int id) const {
    const Control* found = find(id);
    return found != nullptr ? found->widget : nullptr;
}

const TemplateDialog::Control* TemplateDialog::find(int id) const {
    // no_control_id marks a control that has no id, so it must not match one.
    if (id == no_control_id) {
        return nullptr;
    }
    for (const Control& control : controls_) {
        if (control.spec->id == id) {
            return &control;
        }
    }
    return nullptr;
}

const TemplateDialog::Control* TemplateDialog::find(const QObject* widget) const {
    // Finds the control that the widget is or lies in, so a key seen by the line edit of a combo
    // box leads to the combo box. An object that is no widget casts to null and lies in none.
    for (const Control& control : controls_) {
        if (control.widget == widget ||
            control.widget->isAncestorOf(qobject_cast<const QWidget*>(widget))) {
            return &control;
        }
    }
    return nullptr;
}

bool TemplateDialog::handlers_may_run() const {
    // Events are still processed while a computation runs, and a handler called then would run in
    // the middle of it. Notifications are dropped in that time, not kept for later, unless the
    // dialog allows them, as ProgressDialog does for its Cancel.
    return !computation_in_progress() || takes_events_during_computation();
}

void TemplateDialog::command(int id) {
    if (handlers_may_run()) {
        on_command(id);
    }
}

void TemplateDialog::selection_changed(int id) {
    if (handlers_may_run()) {
        on_selection_changed(id);
    }
}

void TemplateDialog::text_changed(int id) {
    if (handlers_may_run()) {
        on_text_changed(id);
    }
}

void TemplateDialog::on_command(int id) {
    // The dialog's result is the id of the command. An override that does not call this version
    // has to close the dialog itself.
    if (id == ok_command || id == cancel_command) {
        done(id);
    }
}

void TemplateDialog::on_selection_changed(int) {}

void TemplateDialog::on_text_changed(int) {}

void TemplateDialog::on_cancel_mode() {}

void TemplateDialog::press_default_button() {
    // A focused push button goes before the default one. If it is disabled or not a control of the
    // layout, the default button is tried.
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
        if (const Control* control = find(focused); control != nullptr && focused->isEnabled()) {
            command(control->spec->id);
            return;
        }
    }
    for (const Control& control : controls_) {
        if (control.spec->kind == default_button) {
            // Asks about the button and its parents below the dialog. The search ends at the first
            // default button, even when that one is disabled and nothing happens.
            if (control.widget->isEnabledTo(this)) {
                command(control.spec->id);
            }
            return;
        }
    }
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
    // Enter on the keypad carries KeypadModifier and must count as a plain key. Enter and Esc are
    // taken here, before QDialog applies its own handling of them.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                press_default_button();
                return;
            case Qt::Key_Escape:
                command(cancel_command);
                return;
            default:
                break;
        }
    }
    QDialog::keyPressEvent(event);
}

void TemplateDialog::closeEvent(QCloseEvent* event) {
    // The close box is the cancel command; the handler decides whether the window goes.
    event->ignore();
    command(cancel_command);
}

void TemplateDialog::reject() {
    // QDialog's own ways of rejecting also become the cancel command, so that on_command decides
    // about them too.
    command(cancel_command);
}

void TemplateDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        // Activation has moved on once the events of the change are through.
        QTimer::singleShot(0, this, [this] {
            QWidget* active = QApplication::activeWindow();
            // There is no active window here when another program has come to the front, and then
            // nothing is cancelled.
            if (isVisible() && active != nullptr && active != this) {
                on_cancel_mode();
            }
        });
    }
}

// Returns true when the key is used up and the control must not see it.
bool TemplateDialog::handles_key(const Control& control, const QKeyEvent& key) {
    const ControlTemplate& spec = *control.spec;
    const bool shortcut =
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) !=
        Qt::NoModifier;
    // In a digits_only field a typed "a" is dropped and "7" passes. Backspace and the like yield
    // no printable text and pass, and so do combinations with Ctrl, Alt or Meta.
    if (has_style(spec, digits_only) && is_edit(spec.kind) && !shortcut) {
        const QString typed = key.text();
        if (!typed.isEmpty() && typed.at(0).isPrint() && !typed.at(0).isDigit()) {
            return true;  // the typing filter drops it
        }
    }
    // The edit would turn Enter into a new line; without want_return the key presses the default
    // button instead.
    if (spec.kind == multiline_edit && !has_style(spec, want_return) &&
        (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
        press_default_button();
        return true;
    }
    return false;
}

bool TemplateDialog::click_at_once(QObject* watched, const QEvent& event) {
    // Qt clicks a button for its mnemonic 100 ms later, after drawing it pressed; the keys typed
    // in between went to the button, so Alt+R followed by typing lost the first characters.
    auto* button = qobject_cast<QAbstractButton*>(watched);
    // The event must be a shortcut event, since it is cast unchecked; eventFilter tests that
    // first. A mnemonic shared by several controls is ambiguous and left to Qt, which moves the
    // focus without a click.
    if (button == nullptr || static_cast<const QShortcutEvent&>(event).isAmbiguous() ||
        !button->isEnabled()) {
        return false;
    }
    if ((button->focusPolicy() & Qt::TabFocus) != 0) {
        // The focus moves before the click, so a handler finds it on the button, as after a click
        // with the mouse.
        button->setFocus(Qt::ShortcutFocusReason);
    }
    button->click();
    return true;
}

bool TemplateDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == page_ && event->type() == QEvent::Resize) {
        // The event is not used up here; the page still gets it.
        place_controls();
    }
    if (event->type() == QEvent::Shortcut && click_at_once(watched, *event)) {
        return true;
    }
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    if (watched == scroll_) {
        // The keys a control leaves go on to the dialog, as they would without the scrolling:
        // an ignored key passes on to the parent.
        event->ignore();
        return true;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Accelerators go before the control's own keys, so a function key listed here does not reach
    // the focused control. It is used up even when command drops it during a computation.
    if ((key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        for (const Accelerator& accelerator : accelerators_) {
            // function_key counts from 1: 5 gives Key_F1 + 4, which is Key_F5, as Qt numbers these
            // keys in sequence.
            if (key.key() == Qt::Key_F1 + accelerator.function_key - 1) {
                command(accelerator.command);
                return true;
            }
        }
    }
    // A key that arrives at the dialog itself or at page_ belongs to no control and takes the
    // normal way.
    if (const Control* control = find(watched); control != nullptr && handles_key(*control, key)) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace numora
