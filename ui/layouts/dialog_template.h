// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>

namespace numora {

// Dialog layouts as data: each window is a table of numbered controls placed in dialog units,
// a quarter of the dialog font's average character width across and an eighth of its
// character height down, so a layout grows with its font. The desktop program builds its
// windows from these tables; code and tests reach every control by its number.

inline constexpr int no_control_id = -1;  // frames and captions that code never reaches
inline constexpr int ok_command = 1;
inline constexpr int cancel_command = 2;  // Esc and the close box send it as well

enum class ControlKind : std::uint8_t {
    group_box,       // a frame with a caption that may change
    static_text,     // wraps its words when it is taller than one line
    edit,            // single line
    multiline_edit,  //
    combo_box,       // editable, its drop-down list a history of what was typed
    drop_down_list,  // choose one entry of a list
    list_box,        // reports when the user selects a line
    push_button,     //
    default_button,  // Enter presses it, also when it is hidden
    radio_button,    // checks itself and unchecks the others of its group
    check_box,       //
    progress_bar,    //
    icon,            // the program's icon, as large as its place
    canvas,          // an area the window fills with a widget of its own
};

// Style bits of a control.
enum ControlStyle : std::uint32_t {
    style_none = 0,
    read_only = 1u << 0,          // an edit that shows text the user cannot change
    digits_only = 1u << 1,        // typing filter of an edit: only 0 to 9 get in (pasting is free)
    upper_case = 1u << 2,         // letters typed into an edit become capitals
    group_start = 1u << 3,        // a radio button that begins a new group
    hidden = 1u << 4,             //
    disabled = 1u << 5,           //
    no_tab_stop = 1u << 6,        // Tab passes it by; a click still focuses it
    centred = 1u << 7,            // a static text centred in its place
    want_return = 1u << 8,        // Enter in a multi-line edit starts a line instead of pressing
                                  // the default button
    horizontal_scroll = 1u << 9,  // a multi-line edit whose lines do not wrap
    right_aligned = 1u << 10,     // a static text that ends at its right edge: a label just
                                  // before its field
};

struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;  // for the two kinds of combo box: closed box and dropped list together
};

// How a control follows a window that is larger than its layout: the share, in percent, of the
// extra width that moves its left and its right edge, and of the extra height that moves its
// top and its bottom edge. The default stays where the layout puts it.
struct Anchor {
    std::uint8_t left = 0;
    std::uint8_t right = 0;
    std::uint8_t top = 0;
    std::uint8_t bottom = 0;
};

struct ControlTemplate {
    int id = no_control_id;
    ControlKind kind = ControlKind::static_text;
    const char* text = "";
    DialogRect rect;
    std::uint32_t style = style_none;
    int max_length = 0;                       // typing limit of an edit; 0 for none
    std::span<const char* const> items = {};  // the first entries of a list
    Anchor anchor = {};
};

// The control with an anchor, for the rows of a layout that follow a larger window.
[[nodiscard]] constexpr ControlTemplate anchored(ControlTemplate control, Anchor anchor) {
    control.anchor = anchor;
    return control;
}

enum class FontFace : std::uint8_t {
    ui,     // the desktop's user-interface font
    fixed,  // the desktop's fixed-pitch font, where characters must stand in columns
};

struct DialogFont {
    FontFace face = FontFace::ui;
    int points = 8;
};

struct DialogTemplate {
    int id = 0;
    const char* title = "";
    DialogFont font;
    int width = 0;  // client area, dialog units
    int height = 0;
    std::span<const ControlTemplate> controls;
    // Whether each numbered control shows the string of its number as its tooltip. Only the
    // windows that list tooltips do: elsewhere a number may have a string meant for another
    // window's control of that number.
    bool tooltips = false;
    // The smallest client area, dialog units, where that is less than the layout's: on a small
    // screen the controls that follow the extra size give up room, down to this, before the
    // window scrolls. 0 keeps the layout's own size.
    int smallest_width = 0;
    int smallest_height = 0;
};

// A window can be made wider when one of its controls follows the extra width, and taller when
// one follows the extra height; other windows keep their layout's size.
[[nodiscard]] constexpr bool grows_across(const DialogTemplate& layout) {
    for (const ControlTemplate& control : layout.controls) {
        if (control.anchor.left != 0 || control.anchor.right != 0) {
            return true;
        }
    }
    return false;
}
[[nodiscard]] constexpr bool grows_down(const DialogTemplate& layout) {
    for (const ControlTemplate& control : layout.controls) {
        if (control.anchor.top != 0 || control.anchor.bottom != 0) {
            return true;
        }
    }
    return false;
}

// A function key (1 for F1 ... 12 for F12) that sends a command to its window, whatever
// control has the focus.
struct Accelerator {
    int function_key = 0;
    int command = 0;
};

}  // namespace numora
