// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace numora {

// A window's controls as its behaviour sees them: reached by number, texts in UTF-8. The
// desktop program's dialogs implement it over their widgets, tests over plain data. A number
// the window does not have is ignored, and reads as empty, disabled, unchecked or -1.
//
// Changes made here report no selection change back to the window (only the user's own
// choices do), but a changed edit text does, as it would had the user typed it.
class DialogControls {
  public:
    virtual ~DialogControls() = default;

    // The text of an edit, an editable combo box's edit, a static text, a group box's
    // caption or a button's caption; a drop-down list's text is that of its selected entry.
    // The lines of a multi-line edit are separated by CR LF both ways.
    virtual void set_text(int id, std::string_view text) = 0;
    [[nodiscard]] virtual std::string text(int id) const = 0;

    virtual void set_enabled(int id, bool enabled) = 0;
    [[nodiscard]] virtual bool is_enabled(int id) const = 0;

    // Radio buttons and check boxes.
    virtual void set_checked(int id, bool checked) = 0;
    [[nodiscard]] virtual bool is_checked(int id) const = 0;

    // The entries of a list box or of either kind of combo box. Changing the list of an
    // editable combo box leaves the text in its edit alone.
    virtual void clear_items(int id) = 0;
    virtual void add_item(int id, std::string_view text) = 0;
    virtual void insert_item(int id, int index, std::string_view text) = 0;
    virtual void remove_item(int id, int index) = 0;
    [[nodiscard]] virtual int item_count(int id) const = 0;
    [[nodiscard]] virtual std::string item_text(int id, int index) const = 0;
    // An index outside the list selects nothing.
    virtual void select_item(int id, int index) = 0;
    [[nodiscard]] virtual int selected_item(int id) const = 0;

    // The keyboard focus, with the whole text of an edit selected so typing replaces it.
    virtual void focus(int id) = 0;

    // The check of the data exchange: true when the control's text has at most max_chars
    // characters; otherwise the user is told "Please enter no more than <max_chars>
    // characters." and the control gets the focus.
    [[nodiscard]] virtual bool check_max_chars(int id, int max_chars) = 0;
};

}  // namespace numora
