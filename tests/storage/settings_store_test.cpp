// SPDX-License-Identifier: MIT
#include "storage/settings_store.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "storage/settings_file_format.h"
#include "tests/storage/storage_test_support.h"

namespace numora {
namespace {

using testing::read_bytes;
using testing::write_bytes;

// Backslashes part the levels of a key. The store turns all but the last level into folders and
// the last into a file ending in ".key".
constexpr char key_path[] = "SOFTWARE\\Tovr\\Numora21\\Settings";

class SettingsStoreTest : public ::testing::Test {
  protected:
    // Spells out the expected place on disk by hand, so the tests check the store's mapping of
    // key_path instead of relying on it.
    std::filesystem::path key_file() const {
        return folder_.path() / "SOFTWARE" / "Tovr" / "Numora21" / "Settings.key";
    }
    // Must stay declared before store_, which is built from its path; members are initialized in
    // order of declaration and destroyed in reverse.
    testing::TemporaryFolder folder_;
    SettingsStore store_{folder_.path()};
};

// Follows one key from absent to created, reopened and deleted, with two SettingsKey objects on
// the same file.
TEST_F(SettingsStoreTest, CreatesOpensAndDeletesKeys) {
    SettingsKey key;
    EXPECT_EQ(store_.open_key(key_path, key), SettingsResult::not_found);
    bool created = false;
    ASSERT_EQ(store_.create_key(key_path, key, created), SettingsResult::ok);
    EXPECT_TRUE(created);
    EXPECT_TRUE(std::filesystem::is_regular_file(key_file()));
    ASSERT_EQ(key.write_string("Pref", "abc"), SettingsResult::ok);

    SettingsKey again;
    // Creating a key that exists opens it and keeps its values. created still holds true from the
    // first call, so the check below shows that it is set back to false.
    ASSERT_EQ(store_.create_key(key_path, again, created), SettingsResult::ok);
    EXPECT_FALSE(created);
    std::string value;
    EXPECT_EQ(again.read_string("Pref", value), SettingsResult::ok);
    EXPECT_EQ(value, "abc");
    EXPECT_EQ(again.flush(), SettingsResult::ok);

    EXPECT_EQ(store_.delete_key(key_path), SettingsResult::ok);
    EXPECT_EQ(store_.delete_key(key_path), SettingsResult::not_found);
    EXPECT_EQ(store_.open_key(key_path, key), SettingsResult::not_found);
    // An open key does not keep its file alive: once the key is deleted through the store, reads
    // and flushes through the older object report not_found.
    EXPECT_EQ(again.read_string("Pref", value), SettingsResult::not_found);
    EXPECT_EQ(again.flush(), SettingsResult::not_found);
}

TEST_F(SettingsStoreTest, ValuesKeepTheirTypesAndAWrongTypeIsReported) {
    SettingsKey key;
    bool created = false;
    ASSERT_EQ(store_.create_key(key_path, key, created), SettingsResult::ok);
    // Holds what the file format must escape: a tab, quotes, a backslash, line ends and two
    // control bytes. The last two bytes are one UTF-8 letter, which is stored as it is.
    const std::string awkward = "tab\there \"quoted\" back\\slash\nline\r\x01\x7F end \xC3\xA9";
    ASSERT_EQ(key.write_string("Path", awkward), SettingsResult::ok);
    // The largest 32-bit number. The next write replaces it under another spelling, so reading
    // "INSTALLED" gives 1.
    ASSERT_EQ(key.write_number("Installed", 4294967295u), SettingsResult::ok);
    ASSERT_EQ(key.write_number("installed", 1), SettingsResult::ok);  // same value, any case

    std::string text;
    std::uint32_t number = 0;
    EXPECT_EQ(key.read_string("Path", text), SettingsResult::ok);
    EXPECT_EQ(text, awkward);
    EXPECT_EQ(key.read_number("INSTALLED", number), SettingsResult::ok);
    EXPECT_EQ(number, 1u);
    EXPECT_EQ(key.read_number("Path", number), SettingsResult::wrong_type);
    EXPECT_EQ(key.read_string("Installed", text), SettingsResult::wrong_type);
    EXPECT_EQ(key.read_string("Missing", text), SettingsResult::not_found);

    EXPECT_EQ(key.delete_value("Installed"), SettingsResult::ok);
    // Not found the second time, which shows that the two spellings shared one entry; a second
    // entry would have been deleted here.
    EXPECT_EQ(key.delete_value("Installed"), SettingsResult::not_found);
    EXPECT_EQ(key.read_number("Installed", number), SettingsResult::not_found);

    const std::string file = read_bytes(key_file());
    // Checks the escaped text itself, since reading back alone would also pass if writer and
    // reader shared a mistake. Control bytes without a short escape appear as \x01 and \x7F.
    EXPECT_NE(
        file.find("Path = string \"tab\\there \\\"quoted\\\" back\\\\slash\\nline\\r\\x01\\x7F "
                  "end \xC3\xA9\"\n"),
        std::string::npos)
        << file;
    EXPECT_TRUE(testing::temporary_files(key_file().parent_path()).empty());
}

// A value too long for the reader's limit is an error, not a shortened string: 256 characters fail
// with the default limit and fit when 256 is passed.
TEST_F(SettingsStoreTest, AStringLongerThanTheBufferFailsToRead) {
    SettingsKey key;
    bool created = false;
    ASSERT_EQ(store_.create_key(key_path, key, created), SettingsResult::ok);
    ASSERT_EQ(key.write_string("Path", std::string(256, 'p')), SettingsResult::ok);
    std::string text;
    EXPECT_EQ(key.read_string("Path", text), SettingsResult::failed);
    EXPECT_EQ(key.read_string("Path", text, 256), SettingsResult::ok);
}

TEST_F(SettingsStoreTest, ReadsAHandMendedFileAndKeepsWhatItCannotRead) {
    // Mixes line ends, spare blanks and a last line without a newline with damaged entries. -3 is
    // below the range of an unsigned number, and 4294967296 is one more than 32 bits hold.
    write_bytes(key_file(),
                "# mended by hand\r\n"
                "  Path   =   string \"/opt/numora/bin\"  \r\n"
                "Pref = string \"unterminated\r\n"
                "Count = number -3\n"
                "Big = number 4294967296\n"
                "Kind = binary 00 01\n"
                "no equals sign here\n"
                "bad name = string \"x\"\n"
                "Esc = string \"\\x00\"\n"
                "Num = number 42");
    SettingsKey key;
    ASSERT_EQ(store_.open_key(key_path, key), SettingsResult::ok);
    std::string text;
    std::uint32_t number = 0;
    EXPECT_EQ(key.read_string("Path", text), SettingsResult::ok);
    EXPECT_EQ(text, "/opt/numora/bin");
    EXPECT_EQ(key.read_number("Num", number), SettingsResult::ok);
    EXPECT_EQ(number, 42u);
    // A damaged entry still counts as present: both kinds of read answer wrong_type, so a caller
    // can tell it from a missing value.
    for (const char* damaged : {"Pref", "Count", "Big", "Kind", "Esc"}) {
        EXPECT_EQ(key.read_string(damaged, text), SettingsResult::wrong_type) << damaged;
        EXPECT_EQ(key.read_number(damaged, number), SettingsResult::wrong_type) << damaged;
    }

    // Writing one value saves the file anew, so this is where an entry the store cannot read could
    // be lost. The Kind line must come through unchanged.
    ASSERT_EQ(key.write_number("Installed", 1), SettingsResult::ok);
    EXPECT_EQ(key.read_string("Kind", text), SettingsResult::wrong_type);
    const std::string file = read_bytes(key_file());
    EXPECT_NE(file.find("Kind = binary 00 01\n"), std::string::npos) << file;
    EXPECT_NE(file.find("Installed = number 1\n"), std::string::npos) << file;
}

TEST_F(SettingsStoreTest, RefusesNamesThatCouldLeaveTheRoot) {
    SettingsKey key;
    bool created = false;
    // "SOFTWARE\\..\\..\\x" shows the danger: the first ".." returns to the root, the second
    // climbs above it, and x would land outside.
    for (const char* bad : {"", "..", "SOFTWARE\\..\\..\\x", "a/b", "SOFTWARE\\", "\\x", ".hidden",
                            "x.key", "a\\b.key.tmp", "tab\there"}) {
        EXPECT_EQ(store_.create_key(bad, key, created), SettingsResult::bad_name) << bad;
        EXPECT_EQ(store_.open_key(bad, key), SettingsResult::bad_name) << bad;
        EXPECT_EQ(store_.delete_key(bad), SettingsResult::bad_name) << bad;
    }
    ASSERT_EQ(store_.create_key(key_path, key, created), SettingsResult::ok);
    // The equals sign, blank, quote, hash, backslash and newline all have a meaning in the key
    // file, so a name holding one could not be read back.
    for (const char* bad : {"", "a=b", "with blank", "q\"", "#c", "back\\slash", "new\nline"}) {
        EXPECT_EQ(key.write_string(bad, "v"), SettingsResult::bad_name) << bad;
    }
    // The length 3 is needed, or the string would end at the zero byte. Here the name is fine and
    // the value is refused, with the same bad_name result.
    EXPECT_EQ(key.write_string("Pref", std::string("a\0b", 3)), SettingsResult::bad_name);
    // Counts folders and files at every depth, so anything that a refused name had created under
    // the root would raise the number.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder_.path()),
                            std::filesystem::recursive_directory_iterator()),
              5);  // SOFTWARE, Tovr, Numora21, Settings.key and Settings.key.lock
}

TEST_F(SettingsStoreTest, AStoreWithoutARootFindsNothing) {
    // Braces are needed: with round brackets this line would declare a function.
    const SettingsStore nowhere{std::filesystem::path()};
    SettingsKey key;
    bool created = false;
    EXPECT_EQ(nowhere.open_key(key_path, key), SettingsResult::not_found);
    EXPECT_EQ(nowhere.create_key(key_path, key, created), SettingsResult::failed);
    // The failed create leaves the key closed, and a closed key answers reads and writes with
    // not_found.
    EXPECT_FALSE(key.is_open());
    std::string text;
    EXPECT_EQ(key.read_string("Pref", text), SettingsResult::not_found);
    EXPECT_EQ(key.write_string("Pref", "x"), SettingsResult::not_found);
}

TEST_F(SettingsStoreTest, AWriteThatCannotBeCompletedLeavesTheOldFile) {
    SettingsKey key;
    bool created = false;
    ASSERT_EQ(store_.create_key(key_path, key, created), SettingsResult::ok);
    ASSERT_EQ(key.write_string("Pref", "old"), SettingsResult::ok);
    const std::string before = read_bytes(key_file());
    {
        // The limit is the present size of the file. "newer" is two characters longer than "old",
        // so the new contents cannot fit.
        const testing::FileSizeLimit full_disk(before.size());
        EXPECT_EQ(key.write_string("Pref", "newer"), SettingsResult::failed);
    }
    // The size limit is gone by now, and "new" is as long as "old", so the next failure comes from
    // the block alone.
    testing::block_writes_to_key(key_file());
    EXPECT_EQ(key.write_string("Pref", "new"), SettingsResult::failed);
    EXPECT_EQ(read_bytes(key_file()), before);
    std::string value;
    EXPECT_EQ(key.read_string("Pref", value), SettingsResult::ok);
    EXPECT_EQ(value, "old");
}

TEST_F(SettingsStoreTest, AByteOrderMarkBeforeTheFirstValueIsIgnored) {
    // The three mark bytes touch the first name; taken as part of it, they would make Pref
    // impossible to find. The \xBF escape ends at the P, which is not a hexadecimal digit.
    write_bytes(key_file(), "\xEF\xBB\xBFPref = string \"1015\"\r\nPath = string \"/x\"\r\n");
    SettingsKey key;
    ASSERT_EQ(store_.open_key(key_path, key), SettingsResult::ok);
    std::string value;
    EXPECT_EQ(key.read_string("Pref", value), SettingsResult::ok);
    EXPECT_EQ(value, "1015");
    ASSERT_EQ(key.write_number("Installed", 1), SettingsResult::ok);
    // The write saves the file without the mark, and Pref must still be found afterwards.
    EXPECT_EQ(read_bytes(key_file()).find("\xEF"), std::string::npos);
    EXPECT_EQ(key.read_string("Pref", value), SettingsResult::ok);
}

TEST_F(SettingsStoreTest, AKeyFileThatFailsOnReadIsAFailureNotAThrow) {
    if (!std::filesystem::is_regular_file("/proc/self/mem")) {
        GTEST_SKIP() << "no /proc/self/mem";
    }
    std::filesystem::create_directories(key_file().parent_path());
    // On Linux this file opens normally but reading at its start fails, as no memory is mapped at
    // address zero. So open_key succeeds and the error comes with the first read.
    std::filesystem::create_symlink("/proc/self/mem", key_file());
    SettingsKey key;
    ASSERT_EQ(store_.open_key(key_path, key), SettingsResult::ok);
    std::string value;
    EXPECT_EQ(key.read_string("Pref", value), SettingsResult::failed);
    // A write carries over the values already in the file, so it must fail when they cannot be
    // read.
    EXPECT_EQ(key.write_number("Installed", 1), SettingsResult::failed);
}

// Every write saves the whole file, so two writers can undo each other. If both read First = 5 and
// Second = 5, one saves First = 6 and the other then saves Second = 6 with First still 5, the
// first writer's update is gone.
TEST_F(SettingsStoreTest, TwoWritersOfOneKeyLoseNoValueAndAReaderAlwaysFindsPref) {
    SettingsKey key;
    bool created = false;
    ASSERT_EQ(store_.create_key(key_path, key, created), SettingsResult::ok);
    ASSERT_EQ(key.write_string("Pref", "10150ABCDEFGH001000202"), SettingsResult::ok);

    constexpr std::uint32_t writes = 100;
    std::atomic<int> lost{0};
    std::atomic<int> writers_left{2};
    // Each writer has a value of its own and, after each write, must find it as it left it.
    const auto writer = [&](const char* name) {
        // Each thread opens a key of its own, so the writers meet in the file and not in a shared
        // object.
        SettingsKey own;
        if (store_.open_key(key_path, own) != SettingsResult::ok) {
            ++lost;
        }
        for (std::uint32_t count = 1; count <= writes; ++count) {
            std::uint32_t read = 0;
            // The read-back runs straight after the write, while the other thread may be saving. A
            // count other than the one just written means that the other's save put back an older
            // value.
            if (own.write_number(name, count) != SettingsResult::ok ||
                own.read_number(name, read) != SettingsResult::ok || read != count) {
                ++lost;
            }
        }
        --writers_left;
    };
    std::thread first(writer, "First");
    std::thread second(writer, "Second");
    int reads = 0;
    int missing = 0;
    while (writers_left > 0) {
        std::string pref;
        // Pref is never rewritten after the start, so a read that fails here has met a missing or
        // incomplete file.
        missing += key.read_string("Pref", pref) != SettingsResult::ok ? 1 : 0;
        ++reads;
    }
    first.join();
    second.join();

    EXPECT_EQ(lost, 0);
    EXPECT_EQ(missing, 0) << "of " << reads;
    std::uint32_t value = 0;
    // Both values must have reached 100, which shows that neither writer's last save dropped the
    // other's.
    EXPECT_EQ(key.read_number("First", value), SettingsResult::ok);
    EXPECT_EQ(value, writes);
    EXPECT_EQ(key.read_number("Second", value), SettingsResult::ok);
    EXPECT_EQ(value, writes);
}

}  // namespace
}  // namespace numora
