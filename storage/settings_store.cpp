// SPDX-License-Identifier: MIT
#include "storage/settings_store.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include "storage/file_lock.h"
#include "storage/file_replacement.h"
#include "storage/input_file.h"
#include "storage/settings_file_format.h"

namespace numora {
namespace {

// Keeps each key as one small text file and carries out reads, writes and deletes of its values on
// that file. SettingsStore checks a key path and turns it into a file path, which a SettingsKey
// then carries; no values are cached between calls. A read loads the whole file without a lock and
// picks one entry. A change of a value goes through update_entries, which locks, loads, alters the
// list and replaces the file, and the cause of a failure there ends up in the key's failure_.
constexpr std::size_t key_file_size_limit = 1 << 20;

using Entries = std::vector<SettingsEntry>;

// A failed read tells why in cause.
SettingsResult load_entries(const std::filesystem::path& file, Entries& entries,
                            WriteResult& cause) {
    InputFile in;
    const ReadResult opened = in.open(file);
    // ENOTDIR means that a part of the path above the file is no folder, so the key cannot exist
    // either. Other open errors, such as a denied permission, are failures and not a missing key.
    const bool missing = opened.status == ReadStatus::cannot_open &&
                         (opened.error_number == ENOENT || opened.error_number == ENOTDIR);
    if (missing || opened.status == ReadStatus::not_regular_file) {
        return SettingsResult::not_found;
    }
    std::string text;
    // Begins with the result of the open, so a failed open skips the read and is reported by the
    // same branch as a failed read.
    ReadResult read = opened;
    if (read.ok()) {
        // The limit is 1 << 20, that is 1048576 bytes.
        read = read_all(in, key_file_size_limit, text);
    }
    if (!read.ok()) {
        // A failure that brings no errno is given EFBIG, so cause holds a nonzero number either
        // way.
        cause = WriteResult::failed(read.error_number != 0 ? read.error_number : EFBIG, file);
        return SettingsResult::failed;
    }
    entries = parse_settings_text(text);
    return SettingsResult::ok;
}

// Writes the full list even when one value changed; entries left out of it are gone from the file.
SettingsResult store_entries(const std::filesystem::path& file, const Entries& entries,
                             WriteResult& cause) {
    cause = replace_file(file, format_settings_text(entries));
    return cause.ok() ? SettingsResult::ok : SettingsResult::failed;
}

// Held by every read-modify-write of a key, so that two writers do not lose each other's
// values. The lock file sits beside the key's; no key part can end in ".key.lock".
FileLock lock_key(const std::filesystem::path& file) {
    // += extends the file name where /= would add a folder level: Settings.key becomes
    // Settings.key.lock. The caller must keep the returned lock until its write is done.
    std::filesystem::path lock_file = file;
    lock_file += ".lock";
    return FileLock(lock_file);
}

// The first match wins when a hand-edited file repeats a name. The pointer leads into entries and
// holds until that list changes.
const SettingsEntry* find_entry(const Entries& entries, std::string_view name) {
    for (const SettingsEntry& entry : entries) {
        if (same_value_name(entry.name, name)) {
            return &entry;
        }
    }
    return nullptr;
}

// The value of that name, when it is there and of the kind asked for.
SettingsResult read_entry(const std::filesystem::path& file, std::string_view name,
                          SettingsEntry::Kind kind, SettingsEntry& found) {
    if (!is_valid_value_name(name)) {
        return SettingsResult::bad_name;
    }
    Entries entries;
    WriteResult ignored;
    // The cause of a failed read is dropped, so reading leaves the key's failure() as it was.
    if (const SettingsResult loaded = load_entries(file, entries, ignored);
        loaded != SettingsResult::ok) {
        return loaded;
    }
    const SettingsEntry* entry = find_entry(entries, name);
    if (entry == nullptr) {
        return SettingsResult::not_found;
    }
    // An unreadable entry ends here too, since callers ask for a string or a number.
    if (entry->kind != kind) {
        return SettingsResult::wrong_type;
    }
    found = *entry;
    return SettingsResult::ok;
}

// Reads the key's values, lets change alter them, and stores them, all under the key's lock.
// change returns ok to have them stored. A read or write that fails tells why in cause.
template <class Change>
SettingsResult update_entries(const std::filesystem::path& file, WriteResult& cause,
                              Change change) {
    // A closed key has an empty path. Without this test the lock file would be ".lock" in the
    // current folder.
    if (file.empty()) {
        return SettingsResult::not_found;
    }
    // Taken before the load and held until the function returns, after the store. Loading first
    // would let another writer's change slip in between and be overwritten.
    const FileLock lock = lock_key(file);
    if (!lock.result().ok()) {
        cause = lock.result();
        return SettingsResult::failed;
    }
    Entries entries;
    // A missing file is not created here: writing to a key that was deleted meanwhile gives
    // not_found.
    if (const SettingsResult loaded = load_entries(file, entries, cause);
        loaded != SettingsResult::ok) {
        return loaded;
    }
    // Anything but ok leaves the file untouched.
    if (const SettingsResult changed = change(entries); changed != SettingsResult::ok) {
        return changed;
    }
    return store_entries(file, entries, cause);
}

// Replaces every entry of that name by the given one, in the place of the first.
SettingsResult put_entry(const std::filesystem::path& file, SettingsEntry entry,
                         WriteResult& cause) {
    // Putting B into A, b, B, C gives A, B, C: the new entry takes the place and spelling of the
    // first match and the second match is dropped. A new name goes to the end.
    return update_entries(file, cause, [&entry](Entries& entries) {
        Entries updated;
        bool placed = false;
        for (SettingsEntry& old : entries) {
            if (!same_value_name(old.name, entry.name)) {
                updated.push_back(std::move(old));
            } else if (!placed) {
                // Copied and not moved, because its name is still compared with the entries that
                // follow.
                updated.push_back(entry);
                placed = true;
            }
        }
        if (!placed) {
            updated.push_back(std::move(entry));
        }
        entries = std::move(updated);
        return SettingsResult::ok;
    });
}

}  // namespace

SettingsResult SettingsKey::read_string(std::string_view name, std::string& value,
                                        std::size_t max_length) const {
    SettingsEntry entry;
    if (const SettingsResult read = read_entry(file_, name, SettingsEntry::Kind::string, entry);
        read != SettingsResult::ok) {
        return read;
    }
    // The length counts bytes after the escapes are decoded: with the default limit 255 pass and
    // 256 fail. On failure value keeps its old content.
    if (entry.text.size() > max_length) {
        return SettingsResult::failed;
    }
    value = std::move(entry.text);
    return SettingsResult::ok;
}

SettingsResult SettingsKey::read_number(std::string_view name, std::uint32_t& value) const {
    SettingsEntry entry;
    if (const SettingsResult read = read_entry(file_, name, SettingsEntry::Kind::number, entry);
        read != SettingsResult::ok) {
        return read;
    }
    value = entry.number;
    return SettingsResult::ok;
}

SettingsResult SettingsKey::write_string(std::string_view name, std::string_view value) {
    // A zero byte must be stopped here, because the file format would write it but refuse to read
    // it back.
    if (!is_valid_value_name(name) || value.find('\0') != std::string_view::npos) {
        return SettingsResult::bad_name;
    }
    SettingsEntry entry;
    entry.name = std::string(name);
    entry.kind = SettingsEntry::Kind::string;
    entry.text = std::string(value);
    return put_entry(file_, std::move(entry), failure_);
}

SettingsResult SettingsKey::write_number(std::string_view name, std::uint32_t value) {
    if (!is_valid_value_name(name)) {
        return SettingsResult::bad_name;
    }
    SettingsEntry entry;
    entry.name = std::string(name);
    entry.kind = SettingsEntry::Kind::number;
    entry.number = value;
    return put_entry(file_, std::move(entry), failure_);
}

SettingsResult SettingsKey::delete_value(std::string_view name) {
    if (!is_valid_value_name(name)) {
        return SettingsResult::bad_name;
    }
    return update_entries(file_, failure_, [name](Entries& entries) {
        // Removes every entry of that name; if one stayed, the next read would find it as the
        // value. When none matched, not_found also spares a rewrite of the file.
        const std::size_t removed = std::erase_if(
            entries, [name](const SettingsEntry& e) { return same_value_name(e.name, name); });
        return removed == 0 ? SettingsResult::not_found : SettingsResult::ok;
    });
}

// Writes nothing; it checks that the key's file is still there. An error while looking also counts
// as not_found.
SettingsResult SettingsKey::flush() const {
    std::error_code error;
    if (file_.empty() || !std::filesystem::is_regular_file(file_, error)) {
        return SettingsResult::not_found;
    }
    return SettingsResult::ok;
}

// With the root /etc/xdg, Tovr\Numora21\Settings becomes /etc/xdg/Tovr/Numora21/Settings.key. file
// is set on success alone.
bool SettingsStore::key_file(std::string_view key_path, std::filesystem::path& file) const {
    // An empty root would make the path relative to the current folder.
    if (root_.empty() || key_path.empty()) {
        return false;
    }
    std::filesystem::path path = root_;
    while (true) {
        const std::size_t separator = key_path.find('\\');
        const std::string_view part = key_path.substr(0, separator);
        // Checked before it is appended, since a part that began with '/' would replace the whole
        // path. Empty parts fail as well, so a leading, trailing or doubled backslash is refused.
        if (!is_valid_key_part(part)) {
            return false;
        }
        if (separator == std::string_view::npos) {
            path /= std::string(part) + ".key";
            break;
        }
        path /= std::string(part);
        key_path.remove_prefix(separator + 1);
    }
    file = std::move(path);
    return true;
}

std::filesystem::path SettingsStore::file_of(std::string_view key_path) const {
    std::filesystem::path file;
    return key_file(key_path, file) ? file : std::filesystem::path();
}

SettingsResult SettingsStore::open_key(std::string_view key_path, SettingsKey& key) const {
    std::filesystem::path file;
    if (!key_file(key_path, file)) {
        // key_file gives false for both a missing root and a bad path; the root tells them apart.
        return root_.empty() ? SettingsResult::not_found : SettingsResult::bad_name;
    }
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        return SettingsResult::not_found;
    }
    key = SettingsKey(std::move(file));
    return SettingsResult::ok;
}

SettingsResult SettingsStore::create_key(std::string_view key_path, SettingsKey& key,
                                         bool& created) const {
    created = false;
    std::filesystem::path file;
    if (!key_file(key_path, file)) {
        return root_.empty() ? SettingsResult::failed : SettingsResult::bad_name;
    }
    // Hands back a closed key that still carries the cause, so the caller can ask its failure().
    const auto fail = [&key](WriteResult cause) {
        key = SettingsKey();
        key.failure_ = std::move(cause);
        return SettingsResult::failed;
    };
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        // The folder must exist before the lock is taken, because the lock file lies in it.
        // Folders already there are no error.
        std::filesystem::create_directories(file.parent_path(), error);
        if (error) {
            return fail(WriteResult::failed(error.value(), file.parent_path()));
        }
        // Looked at again under the lock: another process may have created it meanwhile.
        const FileLock lock = lock_key(file);
        if (!lock.result().ok()) {
            return fail(lock.result());
        }
        // Without this second look, the empty list would wipe out values another process has just
        // stored. created then stays false, and the caller reads the key instead of seeding it.
        if (!std::filesystem::is_regular_file(file, error)) {
            WriteResult cause;
            // An empty list still gives a file, holding just the heading comment: a key without
            // values.
            if (store_entries(file, {}, cause) != SettingsResult::ok) {
                return fail(std::move(cause));
            }
            created = true;
        }
    }
    key = SettingsKey(std::move(file));
    return SettingsResult::ok;
}

SettingsResult SettingsStore::delete_key(std::string_view key_path) const {
    std::filesystem::path file;
    if (!key_file(key_path, file)) {
        return root_.empty() ? SettingsResult::not_found : SettingsResult::bad_name;
    }
    std::error_code error;
    // remove gives false both when nothing was there and when it failed; error tells which. The
    // folders and the lock file stay.
    if (!std::filesystem::remove(file, error)) {
        return error ? SettingsResult::failed : SettingsResult::not_found;
    }
    return SettingsResult::ok;
}

}  // namespace numora
