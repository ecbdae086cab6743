// SPDX-License-Identifier: MIT
// The controls of a TemplateDialog as DialogControls: texts, states and lists by number.

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>

#include "ui/layouts/window_texts.h"
#include "ui/toolkit/group_frame.h"
#include "ui/toolkit/static_text.h"
#include "ui/toolkit/template_dialog.h"
#include "ui/toolkit/wait_cursor.h"

namespace numora {
namespace {

// Reads and changes a dialog's controls by number. The methods look the widget up with control()
// and try the classes they serve with qobject_cast, which gives null for null: a number the layout
// lacks, or a control of an unsuited class, leaves a change without effect and a query with an
// empty text, false, 0 or -1. Texts pass as UTF-8 outside and as QString inside. Changes to texts,
// check marks and lists hold a ProgrammaticChange while they run, so the shared count in
// programmatic_changes_ is above zero whenever a widget signals back.
QString from_utf8(std::string_view text) {
    // The length goes along because a string_view need not end in a zero byte.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Counts the changes the program makes, so that they report no selection change.
class ProgrammaticChange {
  public:
    // A count rather than a flag, so that guards can nest: an inner one takes it from 1 to 2 and
    // back to 1, and the outer change still counts as the program's.
    explicit ProgrammaticChange(int& count) : count_(count) { ++count_; }
    ~ProgrammaticChange() { --count_; }
    ProgrammaticChange(const ProgrammaticChange&) = delete;
    ProgrammaticChange& operator=(const ProgrammaticChange&) = delete;

  private:
    int& count_;
};

// Changing the list of an editable combo box keeps its edit text and leaves no entry chosen,
// so the text typed stays the user's.
class KeptEditText {
  public:
    // A combo box that is not editable is kept as nullptr, which turns the destructor into a
    // no-op. Create this after the ProgrammaticChange: locals are destroyed in reverse order, so
    // the index is reset while the change still counts as the program's.
    explicit KeptEditText(QComboBox* combo)
        : combo_(combo->isEditable() ? combo : nullptr),
          text_(combo_ != nullptr ? combo_->currentText() : QString()) {}
    ~KeptEditText() {
        if (combo_ != nullptr) {
            // The order matters: choosing no entry empties the edit field, so the saved text has
            // to go in afterwards.
            combo_->setCurrentIndex(-1);
            combo_->setEditText(text_);
        }
    }
    KeptEditText(const KeptEditText&) = delete;
    KeptEditText& operator=(const KeptEditText&) = delete;

  private:
    // Declared before text_, whose initializer reads it; members are initialized in the order of
    // declaration.
    QComboBox* combo_;
    QString text_;
};

}  // namespace

// A combo box without an edit field matches no branch and stays as it is, although text() does
// read its current entry.
void TemplateDialog::set_text(int id, std::string_view text) {
    QWidget* widget = control(id);
    const QString value = from_utf8(text);
    ProgrammaticChange change(programmatic_changes_);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(value);
        line->setCursorPosition(0);  // a text too long for its field shows its start
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
        // The edit holds its lines with \n alone, and text() puts the \r\n back, so "a\r\nb" comes
        // out as it went in.
        lines->setPlainText(QString(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable()) {
        combo->setEditText(value);
    } else if (auto* label = qobject_cast<StaticText*>(widget)) {
        label->set_full_text(value);
    } else if (auto* box = qobject_cast<GroupFrame*>(widget)) {
        box->setTitle(value);
        // The controls it names are called after its caption, also when that changes.
        const Control* group = find(id);
        for (const Control& control : controls_) {
            // Controls point at the template of the label or group that names them, so comparing
            // addresses finds the ones that belong to this group.
            if (control.caption == group->spec) {
                name_after(control, value);
            }
        }
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(value);
    }
}

std::string TemplateDialog::text(int id) const {
    QWidget* widget = control(id);
    QString value;
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        value = line->text();
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
        // Callers get \r\n line ends, so each line break adds two bytes to the result: "a\nb" in
        // the edit is returned as four.
        value = lines->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        value = combo->currentText();
    } else if (auto* label = qobject_cast<StaticText*>(widget)) {
        value = label->full_text();
    } else if (auto* box = qobject_cast<GroupFrame*>(widget)) {
        value = box->title();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        value = button->text();
    }
    return value.toStdString();
}

void TemplateDialog::set_enabled(int id, bool enabled) {
    if (QWidget* widget = control(id)) {
        widget->setEnabled(enabled);
    }
}

bool TemplateDialog::is_enabled(int id) const {
    QWidget* widget = control(id);
    // Asked relative to the dialog, so a disabled parent between the control and the dialog
    // counts, but the dialog's own state does not: a control keeps its answer while the whole
    // dialog is disabled.
    return widget != nullptr && widget->isEnabledTo(this);
}

void TemplateDialog::set_checked(int id, bool checked) {
    if (auto* button = qobject_cast<QAbstractButton*>(control(id))) {
        ProgrammaticChange change(programmatic_changes_);
        button->setChecked(checked);
    }
}

bool TemplateDialog::is_checked(int id) const {
    auto* button = qobject_cast<QAbstractButton*>(control(id));
    return button != nullptr && button->isChecked();
}

void TemplateDialog::clear_items(int id) {
    QWidget* widget = control(id);
    ProgrammaticChange change(programmatic_changes_);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        KeptEditText kept(combo);
        combo->clear();
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->clear();
    }
}

void TemplateDialog::add_item(int id, std::string_view text) {
    // The index one past the last entry appends. For a control without a list the count is 0 and
    // insert_item then does nothing.
    insert_item(id, item_count(id), text);
}

void TemplateDialog::insert_item(int id, int index, std::string_view text) {
    QWidget* widget = control(id);
    ProgrammaticChange change(programmatic_changes_);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // Lives until the end of this branch, so the edit text is put back after the insertion and
        // before the count of program changes drops.
        KeptEditText kept(combo);
        combo->insertItem(index, from_utf8(text));
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->insertItem(index, from_utf8(text));
    }
}

void TemplateDialog::remove_item(int id, int index) {
    QWidget* widget = control(id);
    ProgrammaticChange change(programmatic_changes_);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        KeptEditText kept(combo);
        combo->removeItem(index);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        // takeItem hands the item over to the caller, who has to delete it. For an index out of
        // range it returns nullptr, which delete accepts.
        delete list->takeItem(index);
    }
}

int TemplateDialog::item_count(int id) const {
    QWidget* widget = control(id);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return combo->count();
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        return list->count();
    }
    return 0;
}

std::string TemplateDialog::item_text(int id, int index) const {
    QWidget* widget = control(id);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return combo->itemText(index).toStdString();
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const QListWidgetItem* item = list->item(index);
        return item != nullptr ? item->text().toStdString() : std::string();
    }
    return {};
}

void TemplateDialog::select_item(int id, int index) {
    QWidget* widget = control(id);
    ProgrammaticChange change(programmatic_changes_);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // An index outside the list means no choice: with three entries, 0 to 2 are chosen as
        // given, while 3 or -5 become -1.
        combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
        if (index >= 0 && index < list->count()) {
            list->setCurrentRow(index);
        } else {
            // A list keeps a current row apart from its selection, so both are reset; clearing the
            // selection alone would leave the row current.
            list->clearSelection();
            list->setCurrentRow(-1);
        }
    }
}

int TemplateDialog::selected_item(int id) const {
    QWidget* widget = control(id);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return combo->currentIndex();
    }
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const QListWidgetItem* item = list->currentItem();
        // The current row counts only while it is also selected, since a list can have a current
        // item that is not highlighted.
        return item != nullptr && item->isSelected() ? list->currentRow() : -1;
    }
    return -1;
}

void TemplateDialog::focus(int id) {
    QWidget* widget = control(id);
    if (widget == nullptr) {
        return;
    }
    // The focus comes first, then the whole text is selected, so that what the user types next
    // replaces it.
    widget->setFocus(Qt::OtherFocusReason);
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->lineEdit()) {
        combo->lineEdit()->selectAll();
    } else if (auto* lines = qobject_cast<QPlainTextEdit*>(widget)) {
        lines->selectAll();
    }
}

bool TemplateDialog::check_max_chars(int id, int max_chars) {
    // The length is that of the UTF-8 text returned by text(), so "é" counts 2 and a line break in
    // a multi-line edit counts 2 as well.
    if (text(id).size() <= static_cast<std::size_t>(max_chars)) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                    QString::fromUtf8(max_chars_message).arg(max_chars), QMessageBox::Ok, this);
    // Has to exist before exec(), which returns only once the box is closed. The focus then goes
    // back to the control with its text selected, ready to be corrected.
    ArrowCursorWhileModal arrow;
    box.exec();
    focus(id);
    return false;
}

}  // namespace numora
