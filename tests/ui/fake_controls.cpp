// SPDX-License-Identifier: MIT
#include "tests/ui/fake_controls.h"

namespace numora::testing {

// Keeps list entries and selections as plain records keyed by control number, so dialog logic can
// be exercised without a window. Writes create the record they need, and -1 stands for no
// selection.
void FakeControls::clear_items(int id) {
    controls[id].items.clear();
    controls[id].selected = -1;
}

void FakeControls::add_item(int id, std::string_view text) {
    controls[id].items.emplace_back(text);
}

void FakeControls::insert_item(int id, int index, std::string_view text) {
    auto& items = controls[id].items;
    items.emplace(items.begin() + index, text);
}

void FakeControls::remove_item(int id, int index) {
    auto& items = controls[id].items;
    if (index >= 0 && index < static_cast<int>(items.size())) {
        items.erase(items.begin() + index);
    }
}

std::string FakeControls::item_text(int id, int index) const {
    const auto& items = get(id).items;
    return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : std::string();
}

void FakeControls::select_item(int id, int index) {
    Control& control = controls[id];
    // An index outside the list clears the selection instead of being clamped: with three entries,
    // 3 gives -1.
    control.selected = index >= 0 && index < static_cast<int>(control.items.size()) ? index : -1;
}

bool FakeControls::check_max_chars(int id, int max_chars) {
    // A text of exactly max_chars bytes passes; one byte more is refused.
    if (get(id).text.size() <= static_cast<std::size_t>(max_chars)) {
        return true;
    }
    max_chars_refusals.push_back(max_chars);
    focused = id;
    return false;
}

}  // namespace numora::testing
