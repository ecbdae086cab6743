// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/logic/dialog_controls.h"

namespace numora::testing {

// Controls as plain data: every number a test touches exists, enabled and empty.
class FakeControls final : public DialogControls {
  public:
    // State of one control. The defaults are what a test sees for a number nobody has set: no
    // text, enabled, unchecked, no entries and nothing selected.
    struct Control {
        std::string text;
        bool enabled = true;
        bool checked = false;
        std::vector<std::string> items;
        int selected = -1;
    };

    void set_text(int id, std::string_view text) override { controls[id].text = text; }
    std::string text(int id) const override { return get(id).text; }
    void set_enabled(int id, bool enabled) override { controls[id].enabled = enabled; }
    bool is_enabled(int id) const override { return get(id).enabled; }
    void set_checked(int id, bool checked) override { controls[id].checked = checked; }
    bool is_checked(int id) const override { return get(id).checked; }
    void clear_items(int id) override;
    void add_item(int id, std::string_view text) override;
    void insert_item(int id, int index, std::string_view text) override;
    void remove_item(int id, int index) override;
    int item_count(int id) const override { return static_cast<int>(get(id).items.size()); }
    std::string item_text(int id, int index) const override;
    void select_item(int id, int index) override;
    int selected_item(int id) const override { return get(id).selected; }
    void focus(int id) override { focused = id; }
    bool check_max_chars(int id, int max_chars) override;

    // What the user does: picks an entry (the window then reports it).
    void choose(int id, int index) { controls[id].selected = index; }
    [[nodiscard]] const std::vector<std::string>& items(int id) const { return get(id).items; }

    // Mutable because even a const read goes through get(), which may have to add the record.
    // Tests can also read and set records here directly.
    mutable std::map<int, Control> controls;
    // Number of the control focused last, by focus() or by a refused length check; 0 until then.
    int focused = 0;
    // The limit of each refused check_max_chars() call, oldest first; checks that pass leave no
    // entry.
    std::vector<int> max_chars_refusals;

  private:
    // operator[] adds a default record for an unknown number, so a read cannot fail. References
    // into a std::map stay valid while other records are added.
    const Control& get(int id) const { return controls[id]; }
};

}  // namespace numora::testing
