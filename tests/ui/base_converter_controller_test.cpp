// SPDX-License-Identifier: MIT
#include "ui/logic/base_converter_controller.h"

#include <gtest/gtest.h>

#include "tests/ui/fake_controls.h"
#include "ui/layouts/base_converter_dialog.h"

namespace numora::testing {
namespace {

// The field limits what is typed; a longer hexadecimal text that reaches "=" all the same is
// refused with the standard length message, and nothing is converted.
TEST(BaseConverterController, RefusesAHexadecimalTextOverThirtyTwoCharacters) {
    FakeControls controls;
    BaseConverterController controller(controls);
    controls.set_text(hexadecimal_field, std::string(33, 'F'));
    controller.OnTextChanged(hexadecimal_field);
    controller.OnCommand(convert_button);
    EXPECT_EQ(controls.max_chars_refusals, (std::vector<int>{32}));
    EXPECT_EQ(controls.focused, hexadecimal_field);
    EXPECT_EQ(controls.text(decimal_field), "");

    controls.set_text(hexadecimal_field, std::string(32, '0'));
    controller.OnCommand(convert_button);
    EXPECT_EQ(controls.text(decimal_field), "VALUE TOO BIG");
}

}  // namespace
}  // namespace numora::testing
