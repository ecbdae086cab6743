// SPDX-License-Identifier: MIT
#include "storage/stored_settings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "core/process_state.h"
#include "platform/recording_platform.h"
#include "storage/data_files.h"
#include "storage/preferences.h"
#include "tests/storage/storage_test_support.h"

namespace numora {
namespace {

using testing::write_bytes;

// Runs the loading, seeding, saving and parsing of stored settings against real key files in a
// temporary folder. The fixture points the machine-wide, user and data locations into that folder,
// install() writes the machine-wide key, and load() reads it and opens or creates the user key.
// Tests then reopen the keys to see what was stored. Loading also fills process-wide state, so the
// fixture resets that and swaps the platform around each test. The last tests need no fixture and
// check how the locations are worked out.
class StoredSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        previous_ = &install_platform(platform_);
        reset_process_state();
        locations_.machine_root = folder_.path() / "etc";
        locations_.user_root = folder_.path() / "config";
        locations_.data_folder = folder_.path() / "data" / "Numora";
        install_folder_ = folder_.path() / "bin";
        write_bytes(install_folder_ / "numora", "#!/bin/sh\n");
    }
    void TearDown() override {
        reset_process_state();
        // platform_ dies with the fixture, so the earlier platform must be back in place before
        // then.
        install_platform(*previous_);
    }

    // create_key also opens a key that exists and keeps its values, so a test can call this after
    // install() to alter one value.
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
    void install(const std::string& pref) {
        SettingsKey key = machine_key();
        ASSERT_EQ(key.write_string("Path", install_folder_.string()), SettingsResult::ok);
        ASSERT_EQ(key.write_string("Pref", pref), SettingsResult::ok);
        ASSERT_EQ(key.write_number("Installed", 1), SettingsResult::ok);
    }
    // A missing key is no error here: the caller gets a key whose is_open() is false, which the
    // damage tests check.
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
        return key.read_number("Installed", installed) == SettingsResult::ok;
    }

    LoadedSettings load() { return LoadSettings(locations_, desktop_); }

    testing::TemporaryFolder folder_;
    RecordingPlatform platform_;
    Platform* previous_ = nullptr;
    SettingsLocations locations_;
    std::filesystem::path install_folder_;
    const ScreenRect desktop_{0, 0, 1280, 1024};
};

// e_format, small_font, precision 07, radians, eight unused characters, left 0200, top 0150,
// 5 unknowns, and two characters beyond.
constexpr char machine_pref[] = "11070ABCDEFGH020001505xy";

// With no user key yet, loading creates one from the machine-wide key. The stored text must match
// to the last character, so a copy rebuilt from the parsed fields alone would fail here.
TEST_F(StoredSettingsTest, FirstRunOfAUserIsSeededFromTheMachineWideValue) {
    install(machine_pref);
    const LoadedSettings loaded = load();

    EXPECT_EQ(loaded.failure, SettingsFailure::none);
    const Preferences& preferences = loaded.preferences;
    EXPECT_TRUE(preferences.answer_format.e_format);
    EXPECT_TRUE(preferences.small_font);
    EXPECT_EQ(preferences.answer_format.precision, 7);
    EXPECT_EQ(preferences.trig_mode, TrigMode::radians);
    EXPECT_EQ(preferences.window_position.left, 200);
    EXPECT_EQ(preferences.window_position.top, 150);
    EXPECT_EQ(preferences.unknown_count, 5);
    EXPECT_EQ(user_pref(), machine_pref);
    std::uint32_t installed = 0;
    EXPECT_EQ(user_key().read_number("Installed", installed), SettingsResult::ok);
    EXPECT_EQ(installed, 1u);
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
    // Read by position: flags "00", precision "12", '1' for degrees, eight unused, left "0030",
    // top "0040", unknowns '3'. Each field differs from the machine-wide value, so a mix of the
    // two would show.
    ASSERT_EQ(key.write_string("Pref", "0012100000000003000403"), SettingsResult::ok);
    const Preferences preferences = load().preferences;
    EXPECT_FALSE(preferences.answer_format.e_format);
    EXPECT_EQ(preferences.answer_format.precision, 12);
    EXPECT_EQ(preferences.trig_mode, TrigMode::degrees);
    EXPECT_EQ(preferences.window_position.left, 30);
    EXPECT_EQ(preferences.window_position.top, 40);
    EXPECT_EQ(preferences.unknown_count, 3);
    EXPECT_EQ(user_pref(), "0012100000000003000403");
}

TEST_F(StoredSettingsTest, AShortMachineWideValueIsPaddedBeforeItSeedsAUser) {
    install("1105");
    const Preferences preferences = load().preferences;
    // Padding takes the default from the same offset on: the four given characters stay and
    // default_preferences supplies the rest from index 4. The padded text is what gets stored;
    // precision 5 comes from "05" and the count 2 from the default.
    EXPECT_EQ(user_pref(), std::string("1105") + (default_preferences + 4));
    EXPECT_EQ(preferences.answer_format.precision, 5);
    EXPECT_EQ(preferences.unknown_count, 2);
}

// Storage reports what failed and shows nothing; the desktop program shows the boxes.
TEST_F(StoredSettingsTest, StartUpFailuresAreReportedAsValues) {
    struct Row {
        const char* name;
        void (*damage)(SettingsKey& key, const std::filesystem::path& install);
        SettingsFailure failure;
    };
    using enum SettingsFailure;
    // A value that is absent, of the wrong type or too long gives data_missing; a Path that reads
    // well but leads to no program gives path_incorrect. A null damage means that no machine-wide
    // key is installed at all.
    const Row rows[] = {
        {"no machine-wide key", nullptr, installation_missing},
        {"Path missing", [](SettingsKey& key, auto&) { (void)key.delete_value("Path"); },
         data_missing},
        {"Path a number", [](SettingsKey& key, auto&) { (void)key.write_number("Path", 7); },
         data_missing},
        {"Path of 256 characters",
         [](SettingsKey& key, auto&) { (void)key.write_string("Path", std::string(256, 'p')); },
         data_missing},
        {"program file missing",
         [](SettingsKey&, const std::filesystem::path& install) {
             std::filesystem::remove(install / "numora");
         },
         path_incorrect},
        {"Path elsewhere",
         [](SettingsKey& key, auto&) { (void)key.write_string("Path", "/nowhere"); },
         path_incorrect},
        {"Pref missing", [](SettingsKey& key, auto&) { (void)key.delete_value("Pref"); },
         data_missing},
        {"Pref a number", [](SettingsKey& key, auto&) { (void)key.write_number("Pref", 1); },
         data_missing},
    };
    // Each row starts from nothing: state and machine root are cleared, and the program file is
    // written again because one row removes it.
    for (const Row& row : rows) {
        reset_process_state();
        std::filesystem::remove_all(locations_.machine_root);
        write_bytes(install_folder_ / "numora", "#!/bin/sh\n");
        if (row.damage != nullptr) {
            install(machine_pref);
            SettingsKey key = machine_key();
            row.damage(key, install_folder_);
        }
        EXPECT_EQ(load().failure, row.failure) << row.name;
        // The machine-wide checks come before the user key is created, so a failed start must not
        // leave a user folder behind.
        EXPECT_FALSE(std::filesystem::exists(locations_.user_root)) << row.name;
    }
    EXPECT_TRUE(platform_.messages.empty());
}

// A user Pref of the wrong type makes the loader delete the whole user key and the machine-wide
// Installed value. The second load still succeeds, so Installed is no condition for loading; the
// new user key is seeded from the machine-wide Pref, which stayed.
TEST_F(StoredSettingsTest, ADamagedUserValueDeletesTheUserKeyAndTheInstalledMark) {
    install(machine_pref);
    SettingsKey key;
    bool created = false;
    ASSERT_EQ(SettingsStore(locations_.user_root).create_key(settings_key_in_root, key, created),
              SettingsResult::ok);
    ASSERT_EQ(key.write_number("Pref", 22), SettingsResult::ok);

    EXPECT_EQ(load().failure, SettingsFailure::user_key_damaged);
    EXPECT_FALSE(machine_installed());
    EXPECT_FALSE(user_key().is_open());

    // The next start creates the user key afresh.
    EXPECT_EQ(load().failure, SettingsFailure::none);
    EXPECT_EQ(user_pref(), machine_pref);
    EXPECT_TRUE(platform_.messages.empty());
}

// A key that cannot be reached is handled unlike a damaged one: the Installed mark and the
// obstacle both stay. The cause names the key file itself even when the obstacle is a folder
// higher up.
TEST_F(StoredSettingsTest, AUserKeyThatCannotBeCreatedIsAnAccessErrorNamingItsFile) {
    install(machine_pref);
    const std::filesystem::path key_file =
        locations_.user_root / "Tovr" / "Numora21" / "Settings.key";
    write_bytes(locations_.user_root, "a file where the folder should be");
    LoadedSettings loaded = load();
    EXPECT_EQ(loaded.failure, SettingsFailure::user_key_access);
    EXPECT_EQ(loaded.cause.path, key_file);
    EXPECT_EQ(loaded.cause.error_number, ENOTDIR);
    EXPECT_TRUE(machine_installed());
    EXPECT_TRUE(std::filesystem::is_regular_file(locations_.user_root));

    // A folder in the key's place, at every start until it goes.
    std::filesystem::remove(locations_.user_root);
    std::filesystem::create_directories(key_file);
    loaded = load();
    EXPECT_EQ(loaded.failure, SettingsFailure::user_key_access);
    EXPECT_EQ(loaded.cause.path, key_file);
    EXPECT_EQ(loaded.cause.reason(), "Is a directory");
}

// Calls OpenUserSettings directly, because a full load would stop earlier at the bad machine-wide
// Pref with data_missing. The first load is needed for the process-wide state that
// OpenUserSettings works on, as it takes no locations. With no text to seed a user key, the
// outcome is the same as for a damaged one.
TEST_F(StoredSettingsTest, ANewUserKeyWithoutAMachineWideValueIsDamage) {
    install(machine_pref);
    ASSERT_EQ(load().failure, SettingsFailure::none);
    ASSERT_EQ(SettingsStore(locations_.user_root).delete_key(settings_key_in_root),
              SettingsResult::ok);
    SettingsKey key = machine_key();
    ASSERT_EQ(key.write_number("Pref", 3), SettingsResult::ok);

    Preferences preferences;
    EXPECT_EQ(OpenUserSettings(desktop_, preferences).failure, SettingsFailure::user_key_damaged);
    EXPECT_FALSE(machine_installed());
    EXPECT_FALSE(user_key().is_open());
}

// Saving starts from the machine-wide text and overwrites only the known fields, so "ABCDEFGH" and
// "xy" survive. A coordinate is padded to four digits and then cut to four characters: -40 becomes
// "-0040", stored as "-004".
TEST_F(StoredSettingsTest, SavePreferencesWritesTheUserValueOnTheMachineWideOne) {
    install(machine_pref);
    Preferences preferences = load().preferences;
    preferences.answer_format = AnswerFormat{9, false};
    preferences.small_font = true;
    preferences.trig_mode = TrigMode::degrees;
    preferences.unknown_count = 6;
    preferences.window_position = {-40, -40};
    EXPECT_EQ(SavePreferences(preferences).failure, SettingsFailure::none);

    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_EQ(user_pref(), "01091ABCDEFGH-004-0046xy");

    // Reading back does not restore -40: "-004" parses as -4, which top keeps, while a negative
    // left is raised to 0.
    const Preferences again = ParsePreferences(user_pref(), desktop_);
    EXPECT_EQ(again.window_position.left, 0);
    EXPECT_EQ(again.window_position.top, -4);
    EXPECT_EQ(again.answer_format.precision, 9);
    EXPECT_EQ(again.unknown_count, 6);

    // The cut also hits large values: 123456 is stored as "1234". Offset 13 is past two flags, two
    // precision digits, the trig digit and eight unused characters.
    preferences.window_position = {123456, 7};
    EXPECT_EQ(SavePreferences(preferences).failure, SettingsFailure::none);
    EXPECT_EQ(user_pref().substr(13, 8), "12340007");
}

// The user key vanishes between load and save. Saving creates it again, Installed included, and
// takes the characters outside the known fields from the machine-wide text.
TEST_F(StoredSettingsTest, SavePreferencesRecreatesAMissingUserKey) {
    install(machine_pref);
    Preferences preferences = load().preferences;
    ASSERT_EQ(SettingsStore(locations_.user_root).delete_key(settings_key_in_root),
              SettingsResult::ok);
    preferences.trig_mode = TrigMode::radians;
    preferences.window_position = {10, 20};
    EXPECT_EQ(SavePreferences(preferences).failure, SettingsFailure::none);
    EXPECT_EQ(user_pref(), "11070ABCDEFGH001000205xy");
    std::uint32_t installed = 0;
    EXPECT_EQ(user_key().read_number("Installed", installed), SettingsResult::ok);
}

// The folder in the lock's place makes the save fail with EISDIR, while the old user text stays
// readable and unchanged. The cause names the key's parent folder, not the key or its lock.
TEST_F(StoredSettingsTest, AUserValueThatCannotBeStoredIsReported) {
    install(machine_pref);
    const Preferences preferences = load().preferences;
    testing::block_writes_to_key(user_key().file());
    const SettingsOutcome saved = SavePreferences(preferences);
    EXPECT_EQ(saved.failure, SettingsFailure::user_preferences_not_stored);
    EXPECT_EQ(saved.cause.path, user_key().file().parent_path());
    EXPECT_EQ(saved.cause.error_number, EISDIR);
    EXPECT_TRUE(platform_.messages.empty());
    EXPECT_EQ(user_pref(), machine_pref);
}

// A save needs the machine-wide text as its base; when that is a number, the save stops before the
// user value changes.
TEST_F(StoredSettingsTest, SavePreferencesWithADamagedMachineWideValueIsReported) {
    install(machine_pref);
    const Preferences preferences = load().preferences;
    SettingsKey key = machine_key();
    ASSERT_EQ(key.write_number("Pref", 3), SettingsResult::ok);
    EXPECT_EQ(SavePreferences(preferences).failure, SettingsFailure::machine_preferences_damaged);
    EXPECT_EQ(user_pref(), machine_pref);
}

TEST_F(StoredSettingsTest, ParsePreferencesEdgeRules) {
    struct Row {
        const char* pref;
        int precision;
        int left;
        int top;
        int unknowns;
    };
    // A precision outside the accepted range becomes 15 and an unusable count becomes 2. Positions
    // too far out end 20 short of the desktop's edge, 1280 - 20 = 1260 and 1024 - 20 = 1004. In
    // "0015100000000abcd12x45" left is "abcd", top is "12x4", which stops at the letter and gives
    // 12, and the count is '5'.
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
        const Preferences preferences = ParsePreferences(row.pref, desktop_);
        EXPECT_EQ(preferences.answer_format.precision, row.precision) << row.pref;
        EXPECT_EQ(preferences.window_position.left, row.left) << row.pref;
        EXPECT_EQ(preferences.window_position.top, row.top) << row.pref;
        EXPECT_EQ(preferences.unknown_count, row.unknowns) << row.pref;
    }
    const Preferences on = ParsePreferences("1100000000000010001002", desktop_);
    EXPECT_TRUE(on.answer_format.e_format);
    EXPECT_TRUE(on.small_font);
    EXPECT_EQ(on.trig_mode, TrigMode::radians);
    // A '2' counts as off, so the two flags need exactly '1' to be on. The trig digit is '1' here,
    // hence degrees.
    const Preferences off = ParsePreferences("2200100000000010001002", desktop_);
    EXPECT_FALSE(off.answer_format.e_format);
    EXPECT_FALSE(off.small_font);
    EXPECT_EQ(off.trig_mode, TrigMode::degrees);
}

// XDG paths count only when absolute; an unset, empty or relative one falls back to a folder under
// HOME, and without HOME too the paths are empty. The variables belong to the whole process, so
// they are saved first and put back at the end.
TEST(SettingsLocations, ComeFromTheEnvironmentAndTheProgramsFolder) {
    struct Row {
        const char* config_home;
        const char* data_home;
        const char* home;
        const char* user_root;
        const char* data_folder;
    };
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
    // An optional keeps an unset variable apart from an empty one, and the string is a copy
    // because setenv may invalidate what getenv returned.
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
    for (std::size_t i = 0; i < saved.size(); ++i) {
        set(names[i], saved[i] ? saved[i]->c_str() : nullptr);
    }
}

// The folder above bin is the prefix, and etc/xdg goes below it, so /usr/local/bin/numora gives
// /usr/local/etc/xdg. Two cases differ: the prefixes / and /usr share /etc/xdg, and a prefix below
// /opt moves under /etc/opt, so /opt/numora gives /etc/opt/numora/xdg.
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
        EXPECT_EQ(machine_settings_root(row.program), std::filesystem::path(row.root))
            << row.program;
    }
}

}  // namespace
}  // namespace numora
