/*
 * Tests how settings are loaded at start-up, saved and turned into program state, with a
 * machine-wide key, a user key and a recording platform in place of the real ones. The fixture
 * puts all the folders below one temporary folder and resets the global state before and after
 * each test. Tests usually call install to set up a working machine-wide key, damage one thing,
 * and then call LoadSettings, OpenUserSettings or SavePreferences. Fatal outcomes run in a child
 * process: its changes to memory are lost to the test, but its changes on disk remain and are
 * checked afterwards. The last two tests cover how the folders themselves are chosen.
 */
#include "storage/stored_settings.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/process_state.h"
#include "engine/answer_format.h"
#include "engine/engine_state.h"
#include "storage/data_files.h"
#include "storage/preferences.h"
#include "tests/storage/storage_test_support.h"

namespace numora {
namespace {

using testing::write_bytes;

// Shows every box on standard error as it comes, so a death test sees all of them in order.
class PrintingPlatform final : public Platform {
  public:
    void beep() override {}
    // Boxes are kept in two ways: tests that stay in this process read `messages`, while a death
    // test sees only what its child printed to standard error.
    void show_message_box(WindowId, const char* message, const char* caption) override {
        messages.push_back(std::string(caption) + ": " + message);
        std::fprintf(stderr, "[%s] %s\n", caption, message);
    }
    [[noreturn]] void exit_process(int exit_code) override {
        // _Exit runs no exit handlers and need not flush open streams, so pending output is
        // written out first.
        std::fflush(nullptr);
        std::_Exit(exit_code);
    }
    ScreenRect desktop_work_area() override { return desktop; }
    void open_progress_window(std::int32_t, WindowId) override {}
    void set_progress_position(int) override {}
    bool progress_cancel_requested() override { return false; }
    void close_progress_window() override {}

    // Window positions read from preferences are held against this area, so the expected 1260 and
    // 1004 further down depend on it.
    ScreenRect desktop{0, 0, 1280, 1024};
    std::vector<std::string> messages;
};

// Matches the "[caption] " that show_message_box prints. The brackets are escaped because in a
// pattern they would stand for a set of characters.
constexpr char fatal_box[] = "\\[Fatal Error!\\] ";
constexpr char terminate[] = "  This program will now terminate!";

// The whole of what a death test prints for a fatal box with this message (a pattern).
std::string fatal(const std::string& message) {
    std::string pattern = fatal_box;
    pattern += message;
    pattern += terminate;
    return pattern;
}

// Death tests look for their pattern anywhere in the output. The anchors make it cover all of it,
// so an extra box before or after the expected one fails the test.
std::string only(const std::string& pattern) {
    std::string whole = "^";
    whole += pattern;
    whole += "\n$";
    return whole;
}

class StoredSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The earlier platform is remembered for TearDown, which must put it back because
        // platform_ is destroyed together with the fixture.
        previous_ = &install_platform(platform_);
        reset_process_state();
        locations_.machine_root = folder_.path() / "etc";
        locations_.user_root = folder_.path() / "config";
        locations_.data_folder = folder_.path() / "data" / "Numora";
        install_folder_ = folder_.path() / "bin";
        // Start-up checks that the folder stored as Path holds a file of this name; its contents
        // play no part in these tests.
        write_bytes(install_folder_ / "numora", "#!/bin/sh\n");
    }
    void TearDown() override {
        reset_process_state();
        install_platform(*previous_);
    }

    SettingsKey machine_key(bool create = true) {
        SettingsKey key;
        bool created = false;
        if (create) {
            EXPECT_EQ(SettingsStore(locations_.machine_root)
                          .create_key(settings_key_in_root, key, created),
                      SettingsResult::ok);
        }
        return key;
    }
    // Writes the three values of a complete installation. A failed ASSERT in here leaves only this
    // helper, so the calling test would carry on.
    void install(const std::string& pref) {
        SettingsKey key = machine_key();
        ASSERT_EQ(key.write_string("Path", install_folder_.string()), SettingsResult::ok);
        ASSERT_EQ(key.write_string("Pref", pref), SettingsResult::ok);
        ASSERT_EQ(key.write_number("Installed", 1), SettingsResult::ok);
    }
    // Opens without creating. If there is no user key the result is a closed key, which tests
    // recognise by is_open().
    SettingsKey user_key() {
        SettingsKey key;
        (void)SettingsStore(locations_.user_root).open_key(settings_key_in_root, key);
        return key;
    }
    std::string user_pref() {
        std::string pref;
        EXPECT_EQ(user_key().read_string("Pref", pref), SettingsResult::ok);
        return pref;
    }
    bool machine_installed() {
        std::uint32_t installed = 0;
        SettingsKey key;
        (void)SettingsStore(locations_.machine_root).open_key(settings_key_in_root, key);
        // Looks only at whether a number is stored under Installed, not at which one.
        return key.read_number("Installed", installed) == SettingsResult::ok;
    }

    testing::TemporaryFolder folder_;
    PrintingPlatform platform_;
    Platform* previous_ = nullptr;
    SettingsLocations locations_;
    std::filesystem::path install_folder_;
};

// e_format, small_font, precision 07, radians, eight unused characters, left 0200, top 0150,
// 5 unknowns, and two characters beyond.
constexpr char machine_pref[] = "11070ABCDEFGH020001505xy";

TEST_F(StoredSettingsTest, FirstRunOfAUserIsSeededFromTheMachineWideValue) {
    install(machine_pref);
    LoadSettings(locations_);

    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_TRUE(answer_format.e_format);
    EXPECT_TRUE(answer_format.small_font);
    EXPECT_EQ(answer_format.precision, 7);
    EXPECT_EQ(engine.trig_mode, TrigMode::radians);
    EXPECT_EQ(window_position.left, 200);
    EXPECT_EQ(window_position.top, 150);
    EXPECT_EQ(unknown_count, 5);
    // The user's copy is the complete machine-wide text, including the unused letters and the two
    // characters beyond the known fields.
    EXPECT_EQ(user_pref(), machine_pref);
    std::uint32_t installed = 0;
    EXPECT_EQ(user_key().read_number("Installed", installed), SettingsResult::ok);
    EXPECT_EQ(installed, 1u);
    // Below these roots the key path starts at Tovr.
    const std::filesystem::path key_below_root = std::filesystem::path("Tovr") / "Numora21";
    EXPECT_EQ(user_key().file(), locations_.user_root / key_below_root / "Settings.key");
    EXPECT_EQ(stored_settings.machine_key.file(),
              locations_.machine_root / key_below_root / "Settings.key");
    EXPECT_EQ(data_files.folder, locations_.data_folder);
    EXPECT_EQ(data_files.history, locations_.data_folder / "Numora.inp");
}

TEST_F(StoredSettingsTest, AnExistingUserKeyOverridesTheMachineWideValue) {
    install(machine_pref);
    SettingsKey key;
    bool created = false;
    ASSERT_EQ(SettingsStore(locations_.user_root).create_key(settings_key_in_root, key, created),
              SettingsResult::ok);
    // Read by position: flags 0 and 0, precision 12, 1 for degrees, eight unused, left 0030, top
    // 0040 and 3 unknowns. Each differs from machine_pref, so a field taken from the wrong key
    // would show.
    ASSERT_EQ(key.write_string("Pref", "0012100000000003000403"), SettingsResult::ok);
    LoadSettings(locations_);
    EXPECT_FALSE(answer_format.e_format);
    EXPECT_EQ(answer_format.precision, 12);
    EXPECT_EQ(engine.trig_mode, TrigMode::degrees);
    EXPECT_EQ(window_position.left, 30);
    EXPECT_EQ(window_position.top, 40);
    EXPECT_EQ(unknown_count, 3);
    EXPECT_EQ(user_pref(), "0012100000000003000403");
}

TEST_F(StoredSettingsTest, AShortMachineWideValueIsPaddedBeforeItSeedsAUser) {
    install("1105");
    LoadSettings(locations_);
    // The four characters given stay and the default supplies the rest from its fifth character
    // on. The precision 05 thus comes from the machine and the 2 unknowns from the default.
    EXPECT_EQ(user_pref(), std::string("1105") + (default_preferences + 4));
    EXPECT_EQ(answer_format.precision, 5);
    EXPECT_EQ(unknown_count, 2);
}

TEST_F(StoredSettingsTest, StartUpFailuresEndTheProcessWithTheirMessages) {
    // `damage` spoils one thing in a complete installation. A null pointer means that nothing is
    // installed at all, so not even the key exists.
    struct Row {
        const char* name;
        void (*damage)(SettingsKey& key, const std::filesystem::path& install);
        const char* message;
    };
    const char* missing =
        "Error: Registry data missing\\.  Uninstall and then install the program again\\.";
    const char* incorrect =
        "Error: Installed path in Registry is incorrect\\.  Uninstall and then install the "
        "program again\\.";
    const Row rows[] = {
        {"no machine-wide key", nullptr,
         "Error: Installation not found in Registry\\.  Uninstall and then install the program "
         "again\\."},
        {"Path missing", [](SettingsKey& key, auto&) { (void)key.delete_value("Path"); }, missing},
        {"Path a number", [](SettingsKey& key, auto&) { (void)key.write_number("Path", 7); },
         missing},
        {"Path of 256 characters",
         [](SettingsKey& key, auto&) { (void)key.write_string("Path", std::string(256, 'p')); },
         missing},
        {"program file missing",
         [](SettingsKey&, const std::filesystem::path& install) {
             std::filesystem::remove(install / "numora");
         },
         incorrect},
        {"Path elsewhere",
         [](SettingsKey& key, auto&) { (void)key.write_string("Path", "/nowhere"); }, incorrect},
        {"Pref missing", [](SettingsKey& key, auto&) { (void)key.delete_value("Pref"); }, missing},
        {"Pref a number", [](SettingsKey& key, auto&) { (void)key.write_number("Pref", 1); },
         missing},
    };
    for (const Row& row : rows) {
        // Each row starts from nothing: the key of the row before is removed, and the program file
        // is written again because one row deletes it.
        reset_process_state();
        std::filesystem::remove_all(locations_.machine_root);
        write_bytes(install_folder_ / "numora", "#!/bin/sh\n");
        if (row.damage != nullptr) {
            install(machine_pref);
            SettingsKey key = machine_key();
            row.damage(key, install_folder_);
        }
        EXPECT_EXIT(LoadSettings(locations_), ::testing::ExitedWithCode(1),
                    only(fatal(row.message)))
            << row.name;
        // All these failures come before the user's key is touched. The child shares the disk with
        // this process, so a folder it had created would be found here.
        EXPECT_FALSE(std::filesystem::exists(locations_.user_root)) << row.name;
    }
}

TEST_F(StoredSettingsTest, ADamagedUserValueDeletesTheUserKeyAndTheInstalledMark) {
    install(machine_pref);
    SettingsKey key;
    bool created = false;
    ASSERT_EQ(SettingsStore(locations_.user_root).create_key(settings_key_in_root, key, created),
              SettingsResult::ok);
    // A number where a string belongs makes the user's value unreadable, while the machine-wide
    // key stays in order.
    ASSERT_EQ(key.write_number("Pref", 22), SettingsResult::ok);

    EXPECT_EXIT(LoadSettings(locations_), ::testing::ExitedWithCode(1),
                "^\\[Error\\] Registry Dammage Error\n" + fatal("Fatal Error!") + "\n$");
    // Deleting the damaged key is what lets the next start succeed. The Installed mark goes too,
    // yet the LoadSettings below works without it.
    EXPECT_FALSE(machine_installed());
    EXPECT_FALSE(user_key().is_open());

    // The next start creates the user key afresh.
    LoadSettings(locations_);
    EXPECT_EQ(user_pref(), machine_pref);
    // The child recorded its boxes in its own copy of the platform, so this list holds only what
    // the second start showed.
    EXPECT_TRUE(platform_.messages.empty());
}

TEST_F(StoredSettingsTest, AUserKeyThatCannotBeCreatedIsAnAccessError) {
    install(machine_pref);
    // With a regular file at the root's place, no folders can be made below it and creating the
    // key fails. Unlike damage, this leaves the Installed mark alone.
    write_bytes(locations_.user_root, "a file where the folder should be");
    EXPECT_EXIT(LoadSettings(locations_), ::testing::ExitedWithCode(1),
                "^\\[Error\\] Registry Access Error!\n" + fatal("Fatal Error!") + "\n$");
    EXPECT_TRUE(machine_installed());
    EXPECT_TRUE(std::filesystem::is_regular_file(locations_.user_root));
}

TEST_F(StoredSettingsTest, ANewUserKeyWithoutAMachineWideValueIsDamage) {
    install(machine_pref);
    LoadSettings(locations_);
    ASSERT_EQ(SettingsStore(locations_.user_root).delete_key(settings_key_in_root),
              SettingsResult::ok);
    SettingsKey key = machine_key();
    // Made unreadable only after a successful load, since LoadSettings would have stopped at it
    // earlier with another message. OpenUserSettings is therefore called directly: it creates the
    // user key, finds nothing to seed it with and must remove it again.
    ASSERT_EQ(key.write_number("Pref", 3), SettingsResult::ok);

    EXPECT_EXIT(OpenUserSettings(), ::testing::ExitedWithCode(1),
                "^\\[Error\\] Registry Dammage Error\n" + fatal("Fatal Error!") + "\n$");
    EXPECT_FALSE(machine_installed());
    EXPECT_FALSE(user_key().is_open());
}

TEST_F(StoredSettingsTest, SavePreferencesWritesTheUserValueOnTheMachineWideOne) {
    install(machine_pref);
    LoadSettings(locations_);
    answer_format = AnswerFormat{9, false, true};
    engine.trig_mode = TrigMode::degrees;
    unknown_count = 6;
    SavePreferences(ScreenRect{-40, -40, 600, 400});

    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_EQ(window_position.left, -40);
    EXPECT_EQ(window_position.top, -40);
    // Each position is written with at least four digits and then cut to four characters, so -40
    // becomes -0040 and is stored as -004. The unused letters and the trailing xy pass through
    // unchanged.
    EXPECT_EQ(user_pref(), "01091ABCDEFGH-004-0046xy");

    // Reading back gives -4 for both positions because the last digit was cut. Left is then raised
    // to 0, while top stays at -4.
    ParsePreferences(user_pref());
    EXPECT_EQ(window_position.left, 0);
    EXPECT_EQ(window_position.top, -4);
    EXPECT_EQ(answer_format.precision, 9);
    EXPECT_EQ(unknown_count, 6);

    SavePreferences(ScreenRect{123456, 7, 0, 0});
    // Characters 13 to 20 hold left and top: 123456 is cut to 1234, and 7 is filled up to 0007.
    EXPECT_EQ(user_pref().substr(13, 8), "12340007");
}

TEST_F(StoredSettingsTest, SavePreferencesRecreatesAMissingUserKey) {
    install(machine_pref);
    LoadSettings(locations_);
    ASSERT_EQ(SettingsStore(locations_.user_root).delete_key(settings_key_in_root),
              SettingsResult::ok);
    engine.trig_mode = TrigMode::radians;
    SavePreferences(ScreenRect{10, 20, 0, 0});
    // With the user key gone, the fields come from the current state, with 10 and 20 stored as
    // 0010 and 0020. The new key also receives the Installed mark, as on a first run.
    EXPECT_EQ(user_pref(), "11070ABCDEFGH001000205xy");
    std::uint32_t installed = 0;
    EXPECT_EQ(user_key().read_number("Installed", installed), SettingsResult::ok);
}

TEST_F(StoredSettingsTest, AUserValueThatCannotBeStoredOnlyShowsABox) {
    install(machine_pref);
    LoadSettings(locations_);
    // The key stays readable and only its writes fail, so the check at the end can show that the
    // old value survived.
    testing::block_writes_to_key(user_key().file());
    SavePreferences(ScreenRect{10, 20, 0, 0});
    // One box and no exit: losing a save is not fatal, unlike an unreadable machine-wide value.
    ASSERT_EQ(platform_.messages.size(), 1u);
    EXPECT_EQ(platform_.messages[0], "Error: Registry Dammage Error");
    EXPECT_EQ(user_pref(), machine_pref);
}

TEST_F(StoredSettingsTest, SavePreferencesWithADamagedMachineWideValueIsFatal) {
    install(machine_pref);
    LoadSettings(locations_);
    SettingsKey key = machine_key();
    // The user's own value is still good here, but saving needs the machine-wide one as well and
    // ends the process without it.
    ASSERT_EQ(key.write_number("Pref", 3), SettingsResult::ok);
    EXPECT_EXIT(SavePreferences(ScreenRect{}), ::testing::ExitedWithCode(1),
                "^\\[Error\\] Registry Dammage Error, need to delete and reinstall Numora "
                "program\\.\n" +
                    fatal("Fatal Error!") + "\n$");
}

TEST_F(StoredSettingsTest, ParsePreferencesEdgeRules) {
    struct Row {
        const char* pref;
        int precision;
        int left;
        int top;
        int unknowns;
    };
    const Row rows[] = {
        {"0000100000000010001002", 15, 100, 100, 2},  // precision "00"
        {"0099100000000010001003", 15, 100, 100, 3},  // precision "99"
        {"0007100000000010001004", 7, 100, 100, 4},
        {"00 7100000000010001006", 7, 100, 100, 6},      // leading blank
        {"00-1100000000010001007", 15, 100, 100, 2},     // negative precision, unknowns '7'
        {"00151000000000-04-004 ", 15, 0, -4, 2},        // saved -40: left raised, top not
        {"00151000000009999999912", 15, 1260, 1004, 2},  // pulled back inside the desktop
        {"0015100000000abcd12x45", 15, 0, 12, 5},        // no digits give 0; digits up to a letter
        {"1", 15, 100, 100, 2},                          // padded with the default
        {"", 15, 100, 100, 2},
    };
    for (const Row& row : rows) {
        // There is no reset between rows, so a field that a call failed to set would keep the
        // value of the row before. The limits of 1260 and 1004 lie 20 inside the desktop's width
        // of 1280 and height of 1024.
        ParsePreferences(row.pref);
        EXPECT_EQ(answer_format.precision, row.precision) << row.pref;
        EXPECT_EQ(window_position.left, row.left) << row.pref;
        EXPECT_EQ(window_position.top, row.top) << row.pref;
        EXPECT_EQ(unknown_count, row.unknowns) << row.pref;
    }
    ParsePreferences("1100000000000010001002");
    EXPECT_TRUE(answer_format.e_format);
    EXPECT_TRUE(answer_format.small_font);
    EXPECT_EQ(engine.trig_mode, TrigMode::radians);
    // A 2 in the flag positions counts as false, so the flags are not simply "anything but 0".
    ParsePreferences("2200100000000010001002");
    EXPECT_FALSE(answer_format.e_format);
    EXPECT_FALSE(answer_format.small_font);
    EXPECT_EQ(engine.trig_mode, TrigMode::degrees);
}

TEST(SettingsLocations, ComeFromTheEnvironmentAndTheProgramsFolder) {
    struct Row {
        const char* config_home;
        const char* data_home;
        const char* home;
        const char* user_root;
        const char* data_folder;
    };
    // An XDG variable counts only if it holds an absolute path; "relative" and an empty one are
    // treated like an unset one and HOME is used. With HOME missing as well, the paths stay empty,
    // and no folder is guessed.
    const Row rows[] = {
        {"/cfg", "/dat", "/home/u", "/cfg", "/dat/Numora"},
        {nullptr, nullptr, "/home/u", "/home/u/.config", "/home/u/.local/share/Numora"},
        {"relative", "", "/home/u", "/home/u/.config", "/home/u/.local/share/Numora"},
        {nullptr, nullptr, nullptr, "", ""},
    };
    auto set = [](const char* name, const char* value) {
        if (value == nullptr) {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    };
    const char* names[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"};
    // An optional keeps "unset" apart from "set but empty". The text is copied because the pointer
    // from getenv may no longer be valid once the environment changes.
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
    for (const Row& row : rows) {
        set("XDG_CONFIG_HOME", row.config_home);
        set("XDG_DATA_HOME", row.data_home);
        set("HOME", row.home);
        const SettingsLocations locations = default_settings_locations();
        EXPECT_EQ(locations.user_root, std::filesystem::path(row.user_root)) << row.user_root;
        EXPECT_EQ(locations.data_folder, std::filesystem::path(row.data_folder)) << row.user_root;
        // The test program lives in <build>/tests/storage, so its "prefix" is <build>/tests.
        EXPECT_EQ(locations.machine_root.parent_path().parent_path().filename(), "tests");
    }
    // The variables belong to the whole process, so later tests would see the last row's values.
    // The loop above uses only EXPECT, so a failed check cannot skip this step.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        set(names[i], saved[i] ? saved[i]->c_str() : nullptr);
    }
}

TEST(SettingsLocations, TheMachineWideRootIsTheInstallationsXdgFolder) {
    const struct {
        const char* program;
        const char* root;
    } rows[] = {
        {"/usr/bin/numora", "/etc/xdg"},
        {"/bin/numora", "/etc/xdg"},
        {"/usr/local/bin/numora", "/usr/local/etc/xdg"},
        {"/home/u/.local/bin/numora", "/home/u/.local/etc/xdg"},
        {"/opt/numora/bin/numora", "/etc/opt/numora/xdg"},
        {"/home/u/numora/build/bin/numora", "/home/u/numora/build/etc/xdg"},
    };
    for (const auto& row : rows) {
        // Normally the prefix is what remains without bin/numora, and etc/xdg is added:
        // /usr/local/bin/numora gives /usr/local/etc/xdg. Two kinds of prefix differ: /usr shares
        // /etc/xdg with the root folder, and /opt/numora moves to /etc/opt/numora/xdg.
        EXPECT_EQ(machine_settings_root(row.program), std::filesystem::path(row.root))
            << row.program;
    }
}

}  // namespace
}  // namespace numora
