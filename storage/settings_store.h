// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "storage/write_result.h"

namespace numora {

// A store of keys holding named values, each a string or a 32-bit number, under one root
// folder. It stands in for the registry: the program uses one store for the machine-wide root
// and one for the per-user root.
//
// A key path such as "SOFTWARE\Tovr\Numora21\Settings" names folders under the root for all
// but its last part, and the key itself is the text file "<last part>.key" in the last folder.
// The file reads and mends by hand, one value a line:
//
//     Path = string "/opt/numora/bin"
//     Installed = number 1
//
// Strings are quoted, with \" \\ \n \r \t and \xHH for control bytes. Lines beginning with '#'
// are comments. A line whose value is neither form is kept as it is and reads as a wrong type;
// a line without a valid name and '=' is dropped at the next write.
//
// Every write replaces the key's file as a whole (file_replacement.h), so a reader sees the
// old values or the new, and holds an advisory lock on "<last part>.key.lock" beside it while
// it reads, changes and writes the values, so that writers in other processes lose none of
// them. A key file that begins with a UTF-8 byte-order mark reads as without it. Key parts are 1 to
// 255 letters, digits, '_', '-', '.' and blanks, not beginning with '.' or a blank and not
// containing ".key"; value names are 1 to 255 printable characters without blanks, '=', '"', '#' or
// '\'. Anything else is refused as a bad name, so nothing a key path or a value holds can reach
// outside the root. No function throws.

enum class SettingsResult {
    ok,
    not_found,   // no such key or value
    wrong_type,  // the value is there but not of the type asked for (damage)
    bad_name,    // a key path or value name the store refuses
    failed,      // the file could not be read or written
};

// A key of a store, once opened or created. Holds no file open; every call reads or replaces
// the key's file.
class SettingsKey {
  public:
    SettingsKey() = default;

    [[nodiscard]] bool is_open() const { return !file_.empty(); }
    void close() { file_.clear(); }

    // A string value; a value longer than max_length characters reads as failed, as a read into
    // a buffer of max_length + 1 bytes would.
    [[nodiscard]] SettingsResult read_string(std::string_view name, std::string& value,
                                             std::size_t max_length = 255) const;
    [[nodiscard]] SettingsResult read_number(std::string_view name, std::uint32_t& value) const;

    // Creates or replaces a value. A string may hold any byte but 0.
    [[nodiscard]] SettingsResult write_string(std::string_view name, std::string_view value);
    [[nodiscard]] SettingsResult write_number(std::string_view name, std::uint32_t value);
    // not_found when there was no such value.
    [[nodiscard]] SettingsResult delete_value(std::string_view name);

    // Writes are on disk when they return; ok while the key still exists.
    [[nodiscard]] SettingsResult flush() const;

    [[nodiscard]] const std::filesystem::path& file() const { return file_; }
    // Why the last write or delete of this key, or the create_key that gave it, failed: the
    // file or folder and the errno (ok until one fails, and for refusals such as bad_name).
    [[nodiscard]] const WriteResult& failure() const { return failure_; }

  private:
    friend class SettingsStore;
    explicit SettingsKey(std::filesystem::path file) : file_(std::move(file)) {}
    std::filesystem::path file_;
    WriteResult failure_;
};

class SettingsStore {
  public:
    explicit SettingsStore(std::filesystem::path root) : root_(std::move(root)) {}

    // not_found when the key does not exist (or the store has no root).
    [[nodiscard]] SettingsResult open_key(std::string_view key_path, SettingsKey& key) const;
    // Opens the key, creating it and the folders above it when it does not exist; created
    // tells which happened. When that fails, key is closed and its failure() tells why.
    [[nodiscard]] SettingsResult create_key(std::string_view key_path, SettingsKey& key,
                                            bool& created) const;
    // Removes the key's values; keys below it are not touched.
    [[nodiscard]] SettingsResult delete_key(std::string_view key_path) const;

    [[nodiscard]] const std::filesystem::path& root() const { return root_; }
    // The file that holds the key, for messages; empty for a name the store refuses.
    [[nodiscard]] std::filesystem::path file_of(std::string_view key_path) const;

  private:
    [[nodiscard]] bool key_file(std::string_view key_path, std::filesystem::path& file) const;
    std::filesystem::path root_;
};

}  // namespace numora
