// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QRect>
#include <span>
#include <vector>

#include "platform/platform.h"
#include "ui/layouts/dialog_template.h"
#include "ui/logic/dialog_controls.h"
#include "ui/toolkit/window_ids.h"

class QScrollArea;

namespace numora {

class DialogUnits;

// A modal dialog built from a layout: its controls placed in the dialog units of the layout's
// font, each reached by its number and, where the layout shows tooltips, with the tooltip the
// string table holds for that number.
//
// It opens at its layout's size, within the available geometry of its screen: where that is
// too small, it is smaller and its controls scroll. A layout whose controls follow a larger
// window (their anchors) makes the window resizable that way, and it opens as large as its
// growing edits need to show their texts whole, again within the screen.
//
// Every control has an accessible name, for screen readers: its caption, or for a control
// without one the caption of its label or group (caption_of); its tooltip is its description.
//
// Keys work as in a classic dialog: Enter presses the focused button or else the default
// button (also a hidden one), Esc and the close box send cancel_command, and accelerators
// are looked at before any control sees a key. A window built on it overrides the handlers
// below; by default ok_command and cancel_command end the dialog with that code. While a
// computation lets events run (platform/computation.h), no handler runs: commands, choices and
// text changes are dropped, except in the progress window.
class TemplateDialog : public QDialog, public DialogControls {
    Q_OBJECT

  public:
    explicit TemplateDialog(const DialogTemplate& layout, QWidget* parent = nullptr);
    ~TemplateDialog() override;

    [[nodiscard]] const DialogTemplate& layout() const { return layout_; }
    // The widget of a control; nullptr when the layout has no such number.
    [[nodiscard]] QWidget* control(int id) const;
    [[nodiscard]] WindowId window_id() { return window_id_of(this); }

    // Runs a command as its button would, and returns when it has run.
    void send_command(int id) { command(id); }
    // Function keys that send commands whichever control has the focus.
    void set_accelerators(std::span<const Accelerator> accelerators) {
        accelerators_ = accelerators;
    }
    // Moves the focus on as Tab does.
    void focus_next_tab_stop() { focusNextChild(); }
    // Names a control for screen readers where its caption does not say enough.
    void set_accessible_name(int id, const QString& name);

    void setVisible(bool visible) override;

    // DialogControls
    void set_text(int id, std::string_view text) override;
    [[nodiscard]] std::string text(int id) const override;
    void set_enabled(int id, bool enabled) override;
    [[nodiscard]] bool is_enabled(int id) const override;
    void set_checked(int id, bool checked) override;
    [[nodiscard]] bool is_checked(int id) const override;
    void clear_items(int id) override;
    void add_item(int id, std::string_view text) override;
    void insert_item(int id, int index, std::string_view text) override;
    void remove_item(int id, int index) override;
    [[nodiscard]] int item_count(int id) const override;
    [[nodiscard]] std::string item_text(int id, int index) const override;
    void select_item(int id, int index) override;
    [[nodiscard]] int selected_item(int id) const override;
    void focus(int id) override;
    [[nodiscard]] bool check_max_chars(int id, int max_chars) override;

  protected:
    // A button, radio button or check box was clicked, or a command was sent.
    virtual void on_command(int id);
    // The user chose an entry of a list or combo box.
    virtual void on_selection_changed(int id);
    // The text of an edit changed, by the user or by the program.
    virtual void on_text_changed(int id);
    // Another window of the program came up over this one.
    virtual void on_cancel_mode();
    // Whether the handlers above run while a computation lets events run; only the progress
    // window's do.
    [[nodiscard]] virtual bool takes_events_during_computation() const { return false; }

    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;

  private:
    // The handlers, called as the rule for computations and events allows.
    void command(int id);
    void selection_changed(int id);
    void text_changed(int id);
    [[nodiscard]] bool handlers_may_run() const;

    struct Control {
        const ControlTemplate* spec;
        QWidget* widget;
        QRect place;  // at the layout's size
        // The label or group whose caption names the control; nullptr when it has its own.
        const ControlTemplate* caption = nullptr;
    };

    void build_page();
    void build_controls();
    QWidget* create_control(const ControlTemplate& spec, const DialogUnits& units);
    void name_controls();
    // Names the control for screen readers as its caption says, without a mnemonic's mark.
    void name_after(const Control& control, const QString& caption);
    void place_controls();
    void fit_to_screen();
    void bring_into_sight(QWidget* control);
    [[nodiscard]] QSize growth_for_texts() const;
    void connect_notifications(const ControlTemplate& spec, QWidget* widget);
    void group_radio_buttons();
    void press_default_button();
    [[nodiscard]] const Control* find(int id) const;
    [[nodiscard]] const Control* find(const QObject* widget) const;
    [[nodiscard]] bool handles_key(const Control& control, const QKeyEvent& key);
    [[nodiscard]] static bool click_at_once(QObject* watched, const QEvent& event);

    const DialogTemplate& layout_;
    QSize layout_size_;
    QSize smallest_size_;  // the page's least size: the layout's, or its smallest_ sizes
    QScrollArea* scroll_ = nullptr;
    QWidget* page_ = nullptr;  // the controls, as large as the layout or the window
    bool fitted_ = false;
    std::vector<Control> controls_;
    std::span<const Accelerator> accelerators_;
    // Changes the program makes report no selection change.
    int programmatic_changes_ = 0;
};

}  // namespace numora
