// SPDX-License-Identifier: MIT
#include "ui/logic/settings_failures.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace numora::testing {
namespace {

// Shows every box on standard error as it comes, so a death test sees all of them in order.
class PrintingPlatform final : public Platform {
  public:
    void beep() override {}
    // Records each box twice: the list serves tests that stay in this process, while standard
    // error is what a death test can read from its child process.
    void show_message_box(WindowId, const char* message, const char* caption) override {
        messages.push_back(std::string(caption) + ": " + message);
        std::fprintf(stderr, "[%s] %s\n", caption, message);
    }
    [[noreturn]] void exit_process(int exit_code) override {
        // _Exit runs no destructors or exit handlers and need not flush the streams, so the box
        // texts are flushed first.
        std::fflush(nullptr);
        std::_Exit(exit_code);
    }
    ScreenRect desktop_work_area() override { return {0, 0, 1280, 1024}; }
    void open_progress_window(std::int32_t, WindowId) override {}
    void set_progress_position(int) override {}
    bool progress_cancel_requested() override { return false; }
    void close_progress_window() override {}

    std::vector<std::string> messages;
};

// Swaps the printing platform in for each test and puts the former one back afterwards. Without
// TearDown, the installed platform would be a member of a destroyed fixture.
class SettingsFailuresTest : public ::testing::Test {
  protected:
    void SetUp() override { previous_ = &install_platform(platform_); }
    void TearDown() override { install_platform(*previous_); }

    PrintingPlatform platform_;
    Platform* previous_ = nullptr;
};

// The whole of what a death test prints: an optional error box, then the fatal box (patterns).
std::string printed(const char* error_box, const char* fatal_message) {
    // The anchors make this the whole output: an extra, missing or reordered box fails the match.
    // Both arguments are patterns, so callers must escape their full stops.
    std::string pattern = "^";
    if (error_box != nullptr) {
        pattern += std::string("\\[Error\\] ") + error_box + "\n";
    }
    // For the fatal message "Fatal Error!" this matches "[Fatal Error!] Fatal Error!  This program
    // will now terminate!" and the end of the line.
    return pattern + "\\[Fatal Error!\\] " + fatal_message +
           "  This program will now terminate!\n$";
}

TEST_F(SettingsFailuresTest, FatalFailuresShowTheirBoxesAndEndWithCodeOne) {
    const char* reinstall = "Uninstall and then install the program again\\.";
    const struct {
        SettingsFailure failure;
        // Null means that the fatal box comes alone, as in the first three rows; the other three
        // show an error box before it.
        const char* error_box;
        std::string fatal_message;
    } rows[] = {
        {SettingsFailure::installation_missing, nullptr,
         std::string("Error: Installation not found in Registry\\.  ") + reinstall},
        {SettingsFailure::data_missing, nullptr,
         std::string("Error: Registry data missing\\.  ") + reinstall},
        {SettingsFailure::path_incorrect, nullptr,
         std::string("Error: Installed path in Registry is incorrect\\.  ") + reinstall},
        {SettingsFailure::user_key_access, "Registry Access Error!", "Fatal Error!"},
        {SettingsFailure::user_key_damaged, "Registry Dammage Error", "Fatal Error!"},
        {SettingsFailure::machine_preferences_damaged,
         "Registry Dammage Error, need to delete and reinstall Numora program\\.", "Fatal Error!"},
    };
    for (const auto& row : rows) {
        // The call runs in a child process, which is the one that exits, so the loop can go on to
        // the next row. The empty braces pass no error number and no path, so the expected box has
        // no file part.
        EXPECT_EXIT(ShowSettingsFailure({row.failure, {}}), ::testing::ExitedWithCode(1),
                    printed(row.error_box, row.fatal_message.c_str()))
            << static_cast<int>(row.failure);
    }
}

// The per-user key's boxes name its file, and why a write of it failed.
TEST_F(SettingsFailuresTest, TheUserKeysFatalBoxesNameItsFile) {
    const std::filesystem::path key = "/home/u/.config/Tovr/Numora21/Settings.key";
    // A nonzero error number is shown as the system's text for it: EISDIR reads "Is a directory".
    // The path and reason follow the headline after an empty line.
    EXPECT_EXIT(ShowSettingsFailure({SettingsFailure::user_key_access, {EISDIR, key}}),
                ::testing::ExitedWithCode(1),
                printed("Registry Access Error!\n\n/home/u/\\.config/Tovr/Numora21/"
                        "Settings\\.key: Is a directory\\.",
                        "Fatal Error!"));
    // With error number 0 there is no system error to quote, so the box says instead what is wrong
    // with the file's contents.
    EXPECT_EXIT(ShowSettingsFailure({SettingsFailure::user_key_damaged, {0, key}}),
                ::testing::ExitedWithCode(1),
                printed("Registry Dammage Error\n\n/home/u/\\.config/Tovr/Numora21/"
                        "Settings\\.key: \"Pref\" is missing or is not a string\\.",
                        "Fatal Error!"));
}

TEST_F(SettingsFailuresTest, AUserValueNotStoredOnlyShowsABoxWithTheFolderAndTheReason) {
    // Called directly, not as a death test: this failure has to return, as exit_process would end
    // the test program itself.
    ShowSettingsFailure(
        {SettingsFailure::user_preferences_not_stored, {EROFS, "/home/u/.config/Tovr/Numora21"}});
    // Compared as plain text, not as a pattern, so the full stops need no escaping. Comparing the
    // whole list also proves that only one box was shown.
    EXPECT_EQ(platform_.messages,
              std::vector<std::string>{"Error: The preferences cannot be saved in "
                                       "/home/u/.config/Tovr/Numora21: Read-only file system."});
    // A default value means no failure and must show nothing, so the count stays at the one box
    // from above.
    ShowSettingsFailure({});
    EXPECT_EQ(platform_.messages.size(), 1u);
}

}  // namespace
}  // namespace numora::testing
