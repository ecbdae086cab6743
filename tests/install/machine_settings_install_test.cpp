// SPDX-License-Identifier: MIT
#include "install/machine_settings_install.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/process_state.h"
#include "platform/recording_platform.h"
#include "storage/preferences.h"
#include "storage/stored_settings.h"
#include "tests/storage/storage_test_support.h"

namespace numora {
namespace {

using testing::write_bytes;

// Installs machine settings for stub programs in a temporary folder and reads the resulting key
// back through SettingsStore and, for a fresh installation, through LoadSettings as well. The
// tests go from a first installation to a repeated one, a damaged key, a staged installation and
// refused program paths. A recording platform stands in for the installed one during each test.
// Process state is reset while that platform is in place, both before and after the test body.
class MachineSettingsInstallTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // install_platform hands back the platform it replaces. TearDown must reinstall that one
        // before platform_ is destroyed with the fixture, or later tests would be left with a
        // dangling platform.
        previous_ = &install_platform(platform_);
        reset_process_state();
    }
    void TearDown() override {
        reset_process_state();
        install_platform(*previous_);
    }

    // A program file at <prefix>/bin/numora, as install(TARGETS) leaves it.
    std::filesystem::path program_in(const std::filesystem::path& prefix) {
        write_bytes(prefix / "bin" / "numora", "#!/bin/sh\n");
        return prefix / "bin" / "numora";
    }
    SettingsKey machine_key(const std::filesystem::path& program) {
        SettingsKey key;
        // EXPECT rather than ASSERT, since a fatal assertion cannot return from a function that
        // has a result. After a failed open the test goes on with whatever key holds.
        EXPECT_EQ(SettingsStore(machine_settings_root(program)).open_key(settings_key_in_root, key),
                  SettingsResult::ok);
        return key;
    }
    static std::string string_value(const SettingsKey& key, const char* name) {
        std::string value;
        EXPECT_EQ(key.read_string(name, value), SettingsResult::ok) << name;
        return value;
    }

    testing::TemporaryFolder folder_;
    RecordingPlatform platform_;
    Platform* previous_ = nullptr;
};

TEST_F(MachineSettingsInstallTest, WritesTheKeyTheInstalledProgramReads) {
    // The prefix is reached through a link, as the running program never sees it.
    const std::filesystem::path real = program_in(folder_.path() / "real");
    std::filesystem::create_directory_symlink(folder_.path() / "real", folder_.path() / "link");
    const MachineSettingsInstall done =
        install_machine_settings(folder_.path() / "link" / "bin" / "numora", {});
    ASSERT_EQ(done.failure, "");
    EXPECT_TRUE(done.written);
    // The key lands under real although the call named link, so the prefix is resolved before the
    // settings root is derived from it.
    EXPECT_EQ(done.key_file,
              folder_.path() / "real" / "etc" / "xdg" / "Tovr" / "Numora21" / "Settings.key");
    // Path holds the folder of the program, here real/bin, and not the program file itself.
    EXPECT_EQ(string_value(machine_key(real), "Path"), real.parent_path().string());
    EXPECT_EQ(string_value(machine_key(real), "Pref"), default_preferences);

    // This test puts nothing in the config and data folders, so the values checked below do not
    // come from a user's own settings.
    const LoadedSettings loaded =
        LoadSettings(SettingsLocations{machine_settings_root(real), folder_.path() / "config",
                                       folder_.path() / "data"},
                     platform_.desktop_work_area());
    EXPECT_EQ(loaded.failure, SettingsFailure::none);
    EXPECT_EQ(loaded.preferences.answer_format.precision, 15);
    EXPECT_EQ(loaded.preferences.window_position.left, 100);
}

TEST_F(MachineSettingsInstallTest, AnInstallationOverAnOlderOneKeepsGoodValuesAndMendsTheRest) {
    const std::filesystem::path program = program_in(folder_.path() / "usr-local");
    ASSERT_EQ(install_machine_settings(program, {}).failure, "");
    // The first run left all values good, so the second has nothing to write and must say so.
    EXPECT_FALSE(install_machine_settings(program, {}).written);

    SettingsKey key = machine_key(program);
    // A valid string that differs from default_preferences, so a run that simply rewrote the
    // defaults would be caught.
    ASSERT_EQ(key.write_string("Pref", "1107100000000020002003"), SettingsResult::ok);
    ASSERT_EQ(install_machine_settings(program, {}).failure, "");
    EXPECT_EQ(string_value(key, "Pref"), "1107100000000020002003");

    // What the program reports as damage, or as an incorrect path, is written anew.
    ASSERT_EQ(key.write_number("Pref", 7), SettingsResult::ok);
    ASSERT_EQ(key.write_string("Path", "/nowhere"), SettingsResult::ok);
    ASSERT_EQ(key.delete_value("Installed"), SettingsResult::ok);
    const MachineSettingsInstall mended = install_machine_settings(program, {});
    ASSERT_EQ(mended.failure, "");
    EXPECT_TRUE(mended.written);
    // key was opened before the mending run, and its reads must still show what that run wrote.
    EXPECT_EQ(string_value(key, "Pref"), default_preferences);
    EXPECT_EQ(string_value(key, "Path"), program.parent_path().string());
    std::uint32_t installed = 0;
    EXPECT_EQ(key.read_number("Installed", installed), SettingsResult::ok);
    EXPECT_EQ(installed, 1u);
}

TEST_F(MachineSettingsInstallTest, AStagedInstallationWritesBelowTheStagingFolderOnly) {
    const std::filesystem::path staging = folder_.path() / "stage";
    program_in(staging / "opt" / "numora");
    // The program is named by its final path, while its file lies at stage/opt/numora/bin/numora.
    // The staging folder is passed separately and only decides where files are looked for and
    // written.
    const MachineSettingsInstall done = install_machine_settings("/opt/numora/bin/numora", staging);
    ASSERT_EQ(done.failure, "");
    // A prefix below /opt has its settings under /etc/opt, not inside the prefix as in the tests
    // above: /opt/numora gives /etc/opt/numora/xdg, here with the staging folder in front.
    EXPECT_EQ(done.key_file,
              staging / "etc" / "opt" / "numora" / "xdg" / "Tovr" / "Numora21" / "Settings.key");
    SettingsKey key;
    ASSERT_EQ(SettingsStore(staging / "etc" / "opt" / "numora" / "xdg")
                  .open_key(settings_key_in_root, key),
              SettingsResult::ok);
    // The stored path leaves out the staging folder, because the program will run from
    // /opt/numora/bin once the staged tree is moved into place.
    EXPECT_EQ(string_value(key, "Path"), "/opt/numora/bin");
    // The staged program counts as there, so a second run leaves the key alone.
    EXPECT_FALSE(install_machine_settings("/opt/numora/bin/numora", staging).written);
}

TEST_F(MachineSettingsInstallTest, RefusesWhatTheProgramCouldNotUse) {
    const std::filesystem::path staging = folder_.path() / "stage";
    // The slash and 255 letters make a folder path of 256 characters.
    const std::string long_folder = "/" + std::string(255, 'f');
    // In turn a relative path, a file name other than numora, and a folder path that is too long.
    for (const std::filesystem::path& program :
         {std::filesystem::path("bin/numora"), std::filesystem::path("/usr/bin/numora-cli"),
          std::filesystem::path(long_folder) / "numora"}) {
        const MachineSettingsInstall done = install_machine_settings(program, staging);
        EXPECT_NE(done.failure, "") << program;
        EXPECT_FALSE(done.written) << program;
    }
    // Nothing in this test creates the staging folder, so its existence would mean that a refused
    // call had still written something.
    EXPECT_FALSE(std::filesystem::exists(staging));
}

}  // namespace
}  // namespace numora
