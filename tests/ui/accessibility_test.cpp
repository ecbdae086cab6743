// SPDX-License-Identifier: MIT
// What a screen reader hears: every control of every window has a name, and a control with a
// tooltip has it as its description.

#include <QAccessible>
#include <QtTest>

#include "tests/ui/every_window.h"
#include "tests/ui/ui_test_support.h"
#include "ui/toolkit/qt_platform.h"

namespace numora::testing {
namespace {

// The parts a person works or reads; frames, scroll bars and the window's own panes are not.
bool is_control(QAccessible::Role role) {
    switch (role) {
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::ComboBox:
        case QAccessible::EditableText:
        case QAccessible::List:
        case QAccessible::ProgressBar:
        case QAccessible::Grouping:
        case QAccessible::Graphic:
        case QAccessible::StaticText:
        case QAccessible::ToolBar:
        case QAccessible::Document:
            return true;
        default:
            return false;
    }
}

QString described(QAccessibleInterface* part) {
    return QStringLiteral("a %1 (%2)")
        .arg(part->role())
        .arg(part->object() != nullptr
                 ? QString::fromLatin1(part->object()->metaObject()->className())
                 : QString());
}

// The shown parts of the window without a name, and those whose description is not their
// tooltip.
void check_parts(QAccessibleInterface* part, const QString& window, QStringList& faults) {
    for (int i = 0; i < part->childCount(); ++i) {
        QAccessibleInterface* child = part->child(i);
        if (child == nullptr || child->state().invisible) {
            continue;
        }
        auto* widget = qobject_cast<QWidget*>(child->object());
        const bool empty_label = child->role() == QAccessible::StaticText &&
                                 child->text(QAccessible::Value).isEmpty() &&
                                 child->text(QAccessible::Name).isEmpty();
        if (is_control(child->role()) && !empty_label &&
            child->text(QAccessible::Name).trimmed().isEmpty()) {
            faults << window + QStringLiteral(": ") + described(child) +
                          QStringLiteral(" without a name");
        }
        if (widget != nullptr && !widget->toolTip().isEmpty() &&
            child->text(QAccessible::Description) != widget->toolTip()) {
            faults << window + QStringLiteral(": ") + child->text(QAccessible::Name) +
                          QStringLiteral(" not described by its tooltip");
        }
        check_parts(child, window, faults);
    }
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { install_platform(platform_); }

    void every_control_of_every_window_has_a_name_and_its_tooltip_as_description() {
        QStringList faults;
        int windows = 0;
        for_every_window([&](QWidget& window, const QString& name) {
            ++windows;
            check_parts(QAccessible::queryAccessibleInterface(&window), name, faults);
        });
        QCOMPARE(windows, 26);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

  private:
    QtPlatform platform_;
};

}  // namespace numora::testing

QTEST_MAIN(numora::testing::AccessibilityTest)
#include "accessibility_test.moc"
