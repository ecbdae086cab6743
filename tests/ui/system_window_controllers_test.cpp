// SPDX-License-Identifier: MIT
// The windows of the systems of equations without Qt, against fake controls and a host that
// remembers what they asked of it.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/solvers/fake_linear_window.h"
#include "tests/ui/fake_controls.h"
#include "ui/layouts/linear_system_dialogs.h"
#include "ui/layouts/nonlinear_dialog.h"
#include "ui/layouts/system_chooser_dialog.h"
#include "ui/logic/linear_input_controller.h"
#include "ui/logic/nonlinear_controller.h"
#include "ui/logic/system_chooser_controller.h"

namespace numora::testing {
namespace {

// Presses the help button of the chooser, linear and nonlinear controllers through OnCommand and
// checks what reaches the host they share. The fake host logs help topics and close codes in
// vectors and lumps the other openings into one counter, so a press can be shown to have asked for
// one topic and nothing more. The controllers go through Init() once, before the first press, and
// are reused by reference from the table of buttons.
class FakeSystemHost final : public SystemWindowHost {
  public:
    WindowId window_id() const override { return 7; }
    void close_window(int code) override { closes.push_back(code); }
    void open_help_topic(int topic) override { help.push_back(topic); }
    void open_answer_format() override { ++other_openings; }
    void show_debug_view(const char*) override { ++other_openings; }
    void open_linear_input(int) override { ++other_openings; }
    void open_nonlinear_input(int) override { ++other_openings; }

    std::vector<int> help;
    std::vector<int> closes;
    int other_openings = 0;
};

TEST(SystemWindowControllersTest, HelpOpensTheTopicOfItsWindowAndLeavesTheWindowOpen) {
    FakeControls chooser_controls, linear_controls, nonlinear_controls;
    FakeSystemHost host;
    FakeLinearWindow results;
    Preferences preferences;
    SystemChooserController chooser{chooser_controls, host, preferences};
    LinearInputController linear{linear_controls, host, results, preferences, 3};
    NonlinearController nonlinear{nonlinear_controls, host, preferences, 3};
    chooser.Init();
    linear.Init();
    nonlinear.Init();

    const struct {
        const char* window;
        std::function<void(int)> press;
        int button;
        int topic;
    } buttons[] = {
        {"chooser", [&](int id) { chooser.OnCommand(id); }, chooser_help_button, 300},
        {"linear input", [&](int id) { linear.OnCommand(id); }, linear_help_button, 301},
        {"nonlinear", [&](int id) { nonlinear.OnCommand(id); }, nonlinear_help_button, 302},
    };
    for (const auto& [window, press, button, topic] : buttons) {
        // Assigning a fresh host empties the records in place, so the controllers still talk to
        // the same object. Without it the second row would find {300, 301} where it expects {301}.
        host = FakeSystemHost{};
        press(button);
        // Comparing the whole vector also fails a topic opened twice, such as {300, 300}.
        EXPECT_EQ(host.help, std::vector<int>{topic}) << window;
        EXPECT_TRUE(host.closes.empty()) << window;
        EXPECT_EQ(host.other_openings, 0) << window;
    }
}

}  // namespace
}  // namespace numora::testing
