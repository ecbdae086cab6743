#include "storage/settings_store.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "storage/file_replacement.h"
#include "storage/settings_file_format.h"

namespace numora {
namespace {

constexpr std::uintmax_t key_file_size_limit = 1 << 20;

using Entries = std::vector<SettingsEntry>;

SettingsResult load_entries(const std::filesystem::path& file, Entries& entries) {
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) {
        return SettingsResult::not_found;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size > key_file_size_limit) {
        return SettingsResult::failed;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) {
        return SettingsResult::failed;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return SettingsResult::failed;
    }
    entries = parse_settings_text(text);
    return SettingsResult::ok;
}

SettingsResult store_entries(const std::filesystem::path& file, const Entries& entries) {
    FileReplacement replacement(file);
    if (!replacement.is_open()) {
        return SettingsResult::failed;
    }
    const std::string text = format_settings_text(entries);
    replacement.stream().write(text.data(), static_cast<std::streamsize>(text.size()));
    return replacement.commit() ? SettingsResult::ok : SettingsResult::failed;
}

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
    if (const SettingsResult loaded = load_entries(file, entries); loaded != SettingsResult::ok) {
        return loaded;
    }
    const SettingsEntry* entry = find_entry(entries, name);
    if (entry == nullptr) {
        return SettingsResult::not_found;
    }
    if (entry->kind != kind) {
        return SettingsResult::wrong_type;
    }
    found = *entry;
    return SettingsResult::ok;
}

// Replaces every entry of that name by the given one, in the place of the first.
SettingsResult put_entry(const std::filesystem::path& file, SettingsEntry entry) {
    Entries entries;
    if (const SettingsResult loaded = load_entries(file, entries); loaded != SettingsResult::ok) {
        return loaded;
    }
    Entries updated;
    bool placed = false;
    for (SettingsEntry& old : entries) {
        if (!same_value_name(old.name, entry.name)) {
            updated.push_back(std::move(old));
        } else if (!placed) {
            updated.push_back(entry);
            placed = true;
        }
    }
    if (!placed) {
        updated.push_back(std::move(entry));
    }
    return store_entries(file, updated);
}

}  // namespace

SettingsResult SettingsKey::read_string(std::string_view name, std::string& value,
                                        std::size_t max_length) const {
    SettingsEntry entry;
    if (const SettingsResult read = read_entry(file_, name, SettingsEntry::Kind::string, entry);
        read != SettingsResult::ok) {
        return read;
    }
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
    if (!is_valid_value_name(name) || value.find('\0') != std::string_view::npos) {
        return SettingsResult::bad_name;
    }
    SettingsEntry entry;
    entry.name = std::string(name);
    entry.kind = SettingsEntry::Kind::string;
    entry.text = std::string(value);
    return put_entry(file_, std::move(entry));
}

SettingsResult SettingsKey::write_number(std::string_view name, std::uint32_t value) {
    if (!is_valid_value_name(name)) {
        return SettingsResult::bad_name;
    }
    SettingsEntry entry;
    entry.name = std::string(name);
    entry.kind = SettingsEntry::Kind::number;
    entry.number = value;
    return put_entry(file_, std::move(entry));
}

SettingsResult SettingsKey::delete_value(std::string_view name) {
    if (!is_valid_value_name(name)) {
        return SettingsResult::bad_name;
    }
    Entries entries;
    if (const SettingsResult loaded = load_entries(file_, entries); loaded != SettingsResult::ok) {
        return loaded;
    }
    const std::size_t before = entries.size();
    std::erase_if(entries,
                  [name](const SettingsEntry& e) { return same_value_name(e.name, name); });
    if (entries.size() == before) {
        return SettingsResult::not_found;
    }
    return store_entries(file_, entries);
}

SettingsResult SettingsKey::flush() const {
    std::error_code error;
    if (file_.empty() || !std::filesystem::is_regular_file(file_, error)) {
        return SettingsResult::not_found;
    }
    return SettingsResult::ok;
}

bool SettingsStore::key_file(std::string_view key_path, std::filesystem::path& file) const {
    if (root_.empty() || key_path.empty()) {
        return false;
    }
    std::filesystem::path path = root_;
    while (true) {
        const std::size_t separator = key_path.find('\\');
        const std::string_view part = key_path.substr(0, separator);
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

SettingsResult SettingsStore::open_key(std::string_view key_path, SettingsKey& key) const {
    std::filesystem::path file;
    if (!key_file(key_path, file)) {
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
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        std::filesystem::create_directories(file.parent_path(), error);
        if (error || store_entries(file, {}) != SettingsResult::ok) {
            return SettingsResult::failed;
        }
        created = true;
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
    if (!std::filesystem::remove(file, error)) {
        return error ? SettingsResult::failed : SettingsResult::not_found;
    }
    return SettingsResult::ok;
}

}  // namespace numora
