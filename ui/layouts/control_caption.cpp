// SPDX-License-Identifier: MIT
#include "ui/layouts/control_caption.h"

#include <cctype>
#include <climits>

namespace numora {
namespace {

using enum ControlKind;

// A label this far from its control, in dialog units, still belongs to it.
constexpr int label_reach = 8;
// The closed box of a combo box; a layout's height holds its dropped list as well.
constexpr int closed_combo_height = 12;

DialogRect shown_rect(const ControlTemplate& control) {
    DialogRect rect = control.rect;
    if (control.kind == combo_box || control.kind == drop_down_list) {
        rect.height = closed_combo_height;
    }
    return rect;
}

int right_of(const DialogRect& r) {
    return r.x + r.width;
}
int bottom_of(const DialogRect& r) {
    return r.y + r.height;
}

bool has_letter(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        if (std::isalpha(static_cast<unsigned char>(*c)) != 0) {
            return true;
        }
    }
    return false;
}

bool is_label(const ControlTemplate& candidate) {
    return candidate.kind == static_text && has_letter(candidate.text);
}

bool overlap(int a_start, int a_end, int b_start, int b_end) {
    return a_start < b_end && b_start < a_end;
}

// How far a label stands before (side -1), after (side 1) or above (side 0) the control's
// place; INT_MAX when it does not stand there.
int distance(const DialogRect& label, const DialogRect& place, int side) {
    int gap = INT_MAX;
    if (side == 0) {
        if (overlap(label.x, right_of(label), place.x, right_of(place))) {
            gap = place.y - bottom_of(label);
        }
    } else if (overlap(label.y, bottom_of(label), place.y, bottom_of(place))) {
        gap = side < 0 ? place.x - right_of(label) : label.x - right_of(place);
    }
    return gap >= 0 && gap <= label_reach ? gap : INT_MAX;
}

bool encloses(const DialogRect& outer, const DialogRect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && right_of(inner) <= right_of(outer) &&
           bottom_of(inner) <= bottom_of(outer);
}

}  // namespace

const ControlTemplate* caption_of(const DialogTemplate& layout, const ControlTemplate& control) {
    const DialogRect place = shown_rect(control);
    for (const int side : {-1, 1, 0}) {
        const ControlTemplate* nearest = nullptr;
        int nearest_gap = INT_MAX;
        for (const ControlTemplate& candidate : layout.controls) {
            const int gap = is_label(candidate) ? distance(candidate.rect, place, side) : INT_MAX;
            if (gap < nearest_gap) {
                nearest = &candidate;
                nearest_gap = gap;
            }
        }
        if (nearest != nullptr) {
            return nearest;
        }
    }
    const ControlTemplate* group = nullptr;
    for (const ControlTemplate& candidate : layout.controls) {
        if (candidate.kind == group_box && encloses(candidate.rect, place) &&
            (group == nullptr || candidate.rect.width * candidate.rect.height <
                                     group->rect.width * group->rect.height)) {
            group = &candidate;
        }
    }
    return group;
}

}  // namespace numora
