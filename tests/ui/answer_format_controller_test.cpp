// SPDX-License-Identifier: MIT
#include "ui/logic/answer_format_controller.h"

#include <gtest/gtest.h>

#include "core/process_state.h"
#include "tests/ui/fake_controls.h"
#include "ui/layouts/answer_format_dialog.h"

namespace numora::testing {
namespace {

// Drives the answer format controller through fake controls, with no window. Each test starts from
// reset process state and a precision list filled with 1 to 15, so list index i stands for
// precision i + 1. Init carries the preferences into the controls; the selection and command
// handlers carry a choice back into the preferences at once, without a confirming step.
class AnswerFormatControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_process_state();
        for (int precision = 1; precision <= 15; ++precision) {
            controls.add_item(precision_list, std::to_string(precision));
        }
    }
    FakeControls controls;
    Preferences preferences;
};

// Precision 15 is found at index 14. The last constructor argument decides whether the small font
// box can be used; with false it still shows the preference as checked.
TEST_F(AnswerFormatControllerTest, OpensOnTheCurrentFormat) {
    preferences.answer_format.precision = 15;
    preferences.small_font = true;
    AnswerFormatController(controls, preferences, false).Init();
    EXPECT_EQ(controls.selected_item(precision_list), 14);
    EXPECT_FALSE(controls.is_checked(e_format_button));
    EXPECT_TRUE(controls.is_checked(small_font_box));
    EXPECT_FALSE(controls.is_enabled(small_font_box));

    AnswerFormatController(controls, preferences, true).Init();
    EXPECT_TRUE(controls.is_enabled(small_font_box));
}

// The fake's choose only moves the selection, so the test itself has to call the handler, as a
// window would. Index 5 gives precision 6.
TEST_F(AnswerFormatControllerTest, EveryChoiceTakesEffectAtOnce) {
    AnswerFormatController controller(controls, preferences, true);
    controller.Init();
    controls.choose(precision_list, 5);
    controller.OnSelectionChanged(precision_list);
    EXPECT_EQ(preferences.answer_format.precision, 6);

    controller.OnCommand(e_format_button);
    EXPECT_TRUE(preferences.answer_format.e_format);
    EXPECT_TRUE(controls.is_checked(e_format_button));
    controller.OnCommand(e_format_button);  // it flips at every click
    EXPECT_FALSE(preferences.answer_format.e_format);
    EXPECT_FALSE(controls.is_checked(e_format_button));

    controller.OnCommand(small_font_box);
    EXPECT_TRUE(preferences.small_font);
}

}  // namespace
}  // namespace numora::testing
