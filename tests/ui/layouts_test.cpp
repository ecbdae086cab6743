// SPDX-License-Identifier: MIT
// Every layout of the program, as data: the keys its captions mark, and the captions that name
// its other controls.

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "ui/layouts/answer_format_dialog.h"
#include "ui/layouts/base_converter_dialog.h"
#include "ui/layouts/control_caption.h"
#include "ui/layouts/debug_dialog.h"
#include "ui/layouts/linear_system_dialogs.h"
#include "ui/layouts/main_dialog.h"
#include "ui/layouts/message_dialogs.h"
#include "ui/layouts/nonlinear_dialog.h"
#include "ui/layouts/progress_dialog.h"
#include "ui/layouts/system_chooser_dialog.h"

namespace numora {
namespace {

// Checks the window layouts as plain data, without opening a window. The list built here feeds the
// tests that must hold for every layout, so a new layout is covered only once it is added to it.
// The helpers below turn a control into the key its text marks or the caption that names it, and
// the tests compare those results with fixed expectations.
std::vector<const DialogTemplate*> every_layout() {
    std::vector<const DialogTemplate*> layouts = {
        &main_dialog_layout,
        &main_dialog_small_layout,
        &base_converter_layout,
        &base_converter_small_layout,
        &answer_format_layout,
        &debug_dialog_layout,
        &debug_dialog_small_layout,
        &confirm_delete_variables_layout,
        &confirm_empty_history_layout,
        &about_layout,
        &progress_layout,
        &system_chooser_layout,
        &linear_results_layout,
    };
    // Five sizes of two kinds add ten layouts to the thirteen above. Their addresses are kept, so
    // both functions must return references to objects that outlive the call.
    for (int n = 2; n <= 6; ++n) {
        layouts.push_back(&linear_input_layout(n));
        layouts.push_back(&nonlinear_layout(n));
    }
    return layouts;
}

// The letter a caption marks with "&", in lower case; 0 for none ("&&" is a plain "&").
char mnemonic(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '&') {
            if (c[1] == '&') {
                // Steps over the second "&" so that it is not taken for a marker itself: "A&&B&c"
                // gives 'c', not 'b'.
                ++c;
            } else if (c[1] != '\0') {
                // The cast to unsigned char is needed because tolower() is undefined for negative
                // values, which bytes of UTF-8 text can have where char is signed.
                return static_cast<char>(std::tolower(static_cast<unsigned char>(c[1])));
            }
        }
    }
    return 0;
}

// Returns different words for a control without a caption and for a number missing from the
// layout, so a failed comparison tells which of the two happened.
std::string caption_named(const DialogTemplate& layout, int id) {
    for (const ControlTemplate& control : layout.controls) {
        if (control.id == id) {
            const ControlTemplate* caption = caption_of(layout, control);
            return caption != nullptr ? caption->text : "(none)";
        }
    }
    return "(no control)";
}

TEST(LayoutsTest, NoTwoControlsOfAWindowShareAKey) {
    for (const DialogTemplate* layout : every_layout()) {
        std::map<char, std::string> taken;
        for (const ControlTemplate& control : layout->controls) {
            const char key = mnemonic(control.text);
            if (key == 0) {
                continue;
            }
            // emplace() leaves an existing entry alone, so on a clash first still points to the
            // earlier control and the message can quote both texts.
            const auto [first, fresh] = taken.emplace(key, control.text);
            EXPECT_TRUE(fresh) << layout->title << ": \"" << first->second << "\" and \""
                               << control.text << "\" both mark " << key;
        }
    }
}

TEST(LayoutsTest, AboutHasAKeyOfItsOwnBesideDelete) {
    // Shows that the marker may stand inside a word: the key is the letter after "&", not the
    // first letter.
    EXPECT_EQ(mnemonic("Ab&out"), 'o');
    for (const ControlTemplate& control : main_dialog_layout.controls) {
        if (control.id == about_button) {
            EXPECT_STREQ(control.text, "Ab&out");
        }
    }
}

// A label before a control, else after it, else just above it, else its group box; an "="
// without letters names nothing.
TEST(LayoutsTest, ControlsWithoutCaptionsTakeTheirLabelsOrGroups) {
    struct Case {
        const DialogTemplate* layout;
        int id;
        const char* caption;
    };
    const Case cases[] = {
        {&main_dialog_layout, expression_box, "Enter Expression Here"},
        {&main_dialog_layout, answer_box, "Answer"},
        {&main_dialog_layout, units_box, "Units Conversion"},
        {&main_dialog_layout, category_list, "Type of Units"},
        {&main_dialog_layout, variable_list, "User Defined Variables"},
        {&answer_format_layout, precision_list, "Precision"},
        {&system_chooser_layout, unknown_count_list, "Number of Unknowns"},
        {&base_converter_layout, binary_field, "Binary"},
        {&linear_results_layout, results_determinant_field, "Det(A)="},
        {&linear_results_layout, results_condition_field, "Condf(A)="},
        {&linear_results_layout, results_inverse_field, "[A]⁻¹="},
        {&linear_results_layout, results_b_field, "{b}="},
        {&nonlinear_layout(3), guess_field(0), "Guess Values"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(caption_named(*c.layout, c.id), c.caption) << c.layout->title << " " << c.id;
    }
}

// Only the two system windows follow a larger window: the results both ways, the nonlinear
// window across.
TEST(LayoutsTest, OnlyTheResultsAndTheNonlinearWindowGrow) {
    for (const DialogTemplate* layout : every_layout()) {
        // Layouts are compared by address, which works because every_layout() hands out pointers
        // to the shared objects, not copies.
        const bool results = layout == &linear_results_layout;
        // The five numbers 176 to 180 match the five nonlinear sizes, 2 to 6 unknowns. Any other
        // layout given one of them would be expected to grow across too.
        const bool nonlinear = layout->id >= 176 && layout->id <= 180;
        EXPECT_EQ(grows_across(*layout), results || nonlinear) << layout->title;
        EXPECT_EQ(grows_down(*layout), results) << layout->title;
    }
}

}  // namespace
}  // namespace numora
