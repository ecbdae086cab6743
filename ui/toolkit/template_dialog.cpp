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
#include <QTimer>

#include "platform/computation.h"
#include "resources/string_table.h"
#include "ui/toolkit/dialog_units.h"
#include "ui/toolkit/group_frame.h"
#include "ui/toolkit/program_icon.h"

namespace numora {
namespace {

using enum ControlKind;

bool has_style(const ControlTemplate& spec, std::uint32_t style) {
    return (spec.style & style) != 0;
}

bool is_edit(ControlKind kind) {
    return kind == edit || kind == multiline_edit || kind == combo_box;
}

QComboBox* new_combo_box(const ControlTemplate& spec, QWidget* parent, const QRect& place) {
    auto* combo = new QComboBox(parent);
    if (spec.kind == combo_box) {
        combo->setEditable(true);
        // The list is a history that only the program changes; typing neither adds to it nor
        // completes from it.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setDuplicatesEnabled(true);
        combo->setCompleter(nullptr);
    }
    for (const char* item : spec.items) {
        combo->addItem(QString::fromUtf8(item));
    }
    // The layout's height holds the closed box and the dropped list.
    const int closed_height = combo->sizeHint().height();
    const int row_height = std::max(1, combo->fontMetrics().height() + 2);
    combo->setMaxVisibleItems(std::max(1, (place.height() - closed_height) / row_height));
    combo->view()->setTextElideMode(Qt::ElideNone);
    combo->setGeometry(place.x(), place.y(), place.width(), closed_height);
    return combo;
}

// One line of text, in dialog units.
constexpr int line_height = 8;

QLabel* new_static_text(const ControlTemplate& spec, QWidget* parent) {
    auto* label = new QLabel(QString::fromUtf8(spec.text), parent);
    label->setTextFormat(Qt::PlainText);
    const Qt::Alignment across = has_style(spec, centred) ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(across | Qt::AlignTop);
    // A static taller than a line wraps its words.
    label->setWordWrap(spec.rect.height > line_height);
    return label;
}

QLabel* new_program_icon(QWidget* parent, const QRect& place) {
    auto* label = new QLabel(parent);
    const int side = std::min(place.width(), place.height());
    label->setPixmap(program_icon().pixmap(QSize(side, side)));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

TemplateDialog::TemplateDialog(const DialogTemplate& layout, QWidget* parent)
    : QDialog(parent), layout_(layout) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QString::fromUtf8(layout.title));
    setFont(dialog_font(layout.font));
    installEventFilter(this);
    build_controls();
}

TemplateDialog::~TemplateDialog() {
    // Hiding the dialog on its way out still moves the focus; no handler may hear of it.
    for (const Control& control : controls_) {
        control.widget->disconnect(this);
        control.widget->removeEventFilter(this);
    }
}

void TemplateDialog::build_controls() {
    const DialogUnits units(font());
    setFixedSize(units.x(layout_.width), units.y(layout_.height));
    controls_.reserve(layout_.controls.size());
    for (const ControlTemplate& spec : layout_.controls) {
        QWidget* widget = create_control(spec, units);
        if (spec.kind != combo_box && spec.kind != drop_down_list) {
            widget->setGeometry(units.rect(spec.rect));
        }
        if (layout_.tooltips && spec.id != no_control_id) {
            const char* tip = string_resource(spec.id);
            if (tip[0] != '\0') {
                widget->setToolTip(QString::fromUtf8(tip));
            }
        }
        if (has_style(spec, no_tab_stop) && widget->focusPolicy() != Qt::NoFocus) {
            widget->setFocusPolicy(Qt::ClickFocus);
        }
        widget->setEnabled(!has_style(spec, disabled));
        widget->setVisible(!has_style(spec, hidden));
        controls_.push_back({&spec, widget});
        connect_notifications(spec, widget);
    }
    group_radio_buttons();
    // Every key passes the dialog's filter first: accelerators and typing filters.
    for (QWidget* child : findChildren<QWidget*>()) {
        child->installEventFilter(this);
    }
}

QWidget* TemplateDialog::create_control(const ControlTemplate& spec, const DialogUnits& units) {
    const QString text = QString::fromUtf8(spec.text);
    switch (spec.kind) {
        case group_box:
            return new GroupFrame(text, this);
        case static_text:
            return new_static_text(spec, this);
        case edit: {
            auto* line = new QLineEdit(text, this);
            line->setReadOnly(has_style(spec, read_only));
            if (spec.max_length > 0) {
                line->setMaxLength(spec.max_length);
            }
            return line;
        }
        case multiline_edit: {
            auto* lines = new QPlainTextEdit(text, this);
            lines->setReadOnly(has_style(spec, read_only));
            lines->setLineWrapMode(has_style(spec, horizontal_scroll)
                                       ? QPlainTextEdit::NoWrap
                                       : QPlainTextEdit::WidgetWidth);
            // A tab stop every eight average characters, as in classic edit controls.
            lines->setTabStopDistance(units.x(32));
            return lines;
        }
        case combo_box:
        case drop_down_list:
            return new_combo_box(spec, this, units.rect(spec.rect));
        case list_box: {
            auto* list = new QListWidget(this);
            list->setSelectionMode(QAbstractItemView::SingleSelection);
            for (const char* item : spec.items) {
                list->addItem(QString::fromUtf8(item));
            }
            return list;
        }
        case push_button:
        case default_button: {
            auto* button = new QPushButton(text, this);
            // Enter is the dialog's: the focused button or else the default one.
            button->setAutoDefault(false);
            button->setDefault(spec.kind == default_button);
            return button;
        }
        case radio_button: {
            auto* radio = new QRadioButton(text, this);
            radio->setAutoExclusive(false);
            return radio;
        }
        case check_box:
            return new QCheckBox(text, this);
        case progress_bar: {
            auto* bar = new QProgressBar(this);
            bar->setRange(0, 100);
            bar->setValue(0);
            bar->setTextVisible(false);
            return bar;
        }
        case icon:
            return new_program_icon(this, units.rect(spec.rect));
    }
    return new QWidget(this);
}

void TemplateDialog::connect_notifications(const ControlTemplate& spec, QWidget* widget) {
    const int id = spec.id;
    if (id == no_control_id) {
        return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        connect(button, &QAbstractButton::clicked, this, [this, id] { command(id); });
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        connect(combo, &QComboBox::activated, this, [this, id] {
            if (programmatic_changes_ == 0) {
                selection_changed(id);
            }
        });
        if (combo->isEditable()) {
            connect(combo, &QComboBox::editTextChanged, this, [this, id] { text_changed(id); });
        }
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        connect(list, &QListWidget::currentRowChanged, this, [this, id] {
            if (programmatic_changes_ == 0) {
                selection_changed(id);
            }
        });
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        connect(line, &QLineEdit::textChanged, this, [this, id] { text_changed(id); });
        if (has_style(spec, upper_case)) {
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
    for (const Control& control : controls_) {
        auto* radio = qobject_cast<QRadioButton*>(control.widget);
        if (radio == nullptr || has_style(*control.spec, group_start)) {
            close_run();
        }
        if (radio != nullptr) {
            run.push_back(radio);
        }
    }
    close_run();
}

QWidget* TemplateDialog::control(int id) const {
    const Control* found = find(id);
    return found != nullptr ? found->widget : nullptr;
}

const TemplateDialog::Control* TemplateDialog::find(int id) const {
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
    for (const Control& control : controls_) {
        if (control.widget == widget ||
            control.widget->isAncestorOf(qobject_cast<const QWidget*>(widget))) {
            return &control;
        }
    }
    return nullptr;
}

bool TemplateDialog::handlers_may_run() const {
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
    if (id == ok_command || id == cancel_command) {
        done(id);
    }
}

void TemplateDialog::on_selection_changed(int) {}

void TemplateDialog::on_text_changed(int) {}

void TemplateDialog::on_cancel_mode() {}

void TemplateDialog::press_default_button() {
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
        if (const Control* control = find(focused); control != nullptr && focused->isEnabled()) {
            command(control->spec->id);
            return;
        }
    }
    for (const Control& control : controls_) {
        if (control.spec->kind == default_button) {
            if (control.widget->isEnabledTo(this)) {
                command(control.spec->id);
            }
            return;
        }
    }
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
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
    command(cancel_command);
}

void TemplateDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        // Activation has moved on once the events of the change are through.
        QTimer::singleShot(0, this, [this] {
            QWidget* active = QApplication::activeWindow();
            if (isVisible() && active != nullptr && active != this) {
                on_cancel_mode();
            }
        });
    }
}

bool TemplateDialog::handles_key(const Control& control, const QKeyEvent& key) {
    const ControlTemplate& spec = *control.spec;
    const bool shortcut =
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) !=
        Qt::NoModifier;
    if (has_style(spec, digits_only) && is_edit(spec.kind) && !shortcut) {
        const QString typed = key.text();
        if (!typed.isEmpty() && typed.at(0).isPrint() && !typed.at(0).isDigit()) {
            return true;  // the typing filter drops it
        }
    }
    if (spec.kind == multiline_edit && !has_style(spec, want_return) &&
        (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
        press_default_button();
        return true;
    }
    return false;
}

bool TemplateDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QDialog::eventFilter(watched, event);
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if ((key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        for (const Accelerator& accelerator : accelerators_) {
            if (key.key() == Qt::Key_F1 + accelerator.function_key - 1) {
                command(accelerator.command);
                return true;
            }
        }
    }
    if (const Control* control = find(watched); control != nullptr && handles_key(*control, key)) {
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace numora
