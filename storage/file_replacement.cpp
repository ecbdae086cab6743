// SPDX-License-Identifier: MIT
#include "storage/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include "storage/file_descriptor.h"

namespace numora {
namespace {

constexpr auto stale_after = std::chrono::minutes(1);
constexpr int name_attempts = 100;
// As many links in a row as the system itself follows before it gives up with ELOOP.
constexpr int link_hops = 40;

// A different suffix at every call of every thread and process; O_EXCL settles any clash.
std::string unique_suffix() {
    static std::atomic<std::uint64_t> calls{0};
    // The process id separates processes, the counter separates calls and threads, and the clock
    // separates runs that get the same process id.
    std::uint64_t bits =
        (static_cast<std::uint64_t>(::getpid()) << 32) ^ calls.fetch_add(1) ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // splitmix64, so that neighbouring counts give unlike names.
    bits += 0x9E3779B97F4A7C15ULL;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ULL;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBULL;
    bits ^= bits >> 31;
    // 16 hexadecimal digits and the terminator.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(bits));
    return text;
}

// Creates a new temporary file beside target; the mode is the one a new file gets (0666 less
// the umask), as when target was first created.
WriteResult create_temporary(const std::filesystem::path& target, FileDescriptor& file,
                             std::filesystem::path& temporary) {
    const std::string prefix = temporary_prefix(target);
    for (int attempt = 0; attempt < name_attempts; ++attempt) {
        temporary = target.parent_path() / (prefix + unique_suffix());
        file = FileDescriptor(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
        if (file.is_open()) {
            return {};
        }
        if (errno != EEXIST && errno != EINTR) {
            return WriteResult::failed(errno, target);
        }
    }
    return WriteResult::failed(EEXIST, target);
}

// The file a replacement of target writes: target, or the file its chain of symbolic links
// ends on. A missing file is no link; the replacement creates it.
WriteResult resolve_links(const std::filesystem::path& target, std::filesystem::path& file) {
    file = target;
    for (int hops = 0;; ++hops) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return {};
        }
        if (hops == link_hops) {
            return WriteResult::failed(ELOOP, target);
        }
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(file, error);
        if (error) {
            return WriteResult::failed(error.value(), file);
        }
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
}

// The new file keeps the permissions the user gave the old one.
void keep_mode_of(const std::filesystem::path& file, int descriptor) {
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0) {
        (void)::fchmod(descriptor, info.st_mode & 07777);
    }
}

WriteResult write_all(int descriptor, std::string_view bytes, const std::filesystem::path& file) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return WriteResult::failed(errno, file);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

WriteResult sync_descriptor(int descriptor, const std::filesystem::path& file) {
    return ::fsync(descriptor) == 0 ? WriteResult{} : WriteResult::failed(errno, file);
}

// A file system that cannot flush a folder (EINVAL) keeps its renames without being asked.
WriteResult sync_folder(const std::filesystem::path& folder) {
    const FileDescriptor directory(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.is_open()) {
        return WriteResult::failed(errno, folder);
    }
    const WriteResult synced = sync_descriptor(directory.get(), folder);
    return synced.error_number == EINVAL ? WriteResult{} : synced;
}

WriteResult rename_file(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? WriteResult{}
                                                      : WriteResult::failed(errno, to);
}

WriteResult close_file(FileDescriptor& file, const std::filesystem::path& path) {
    const int error = file.close();
    return error == 0 ? WriteResult{} : WriteResult::failed(error, path);
}

// Writes the contents to a temporary file beside file, on the disk, and renames it over file;
// a failure removes the temporary file.
WriteResult write_and_rename(const std::filesystem::path& file, std::string_view contents) {
    FileDescriptor descriptor;
    std::filesystem::path temporary;
    if (WriteResult created = create_temporary(file, descriptor, temporary); !created.ok()) {
        return created;
    }
    keep_mode_of(file, descriptor.get());
    WriteResult result = write_all(descriptor.get(), contents, file);
    if (result.ok()) {
        result = sync_descriptor(descriptor.get(), file);
    }
    if (WriteResult closed = close_file(descriptor, file); result.ok()) {
        result = std::move(closed);
    }
    if (result.ok()) {
        result = rename_file(temporary, file);
    }
    if (!result.ok()) {
        ::unlink(temporary.c_str());
    }
    return result;
}

// Only plain files of the form <prefix><suffix> go; a fresh one may be another save at work.
void remove_stale_temporaries(const std::filesystem::path& target) {
    const std::filesystem::path folder =
        target.parent_path().empty() ? std::filesystem::path(".") : target.parent_path();
    const std::string prefix = temporary_prefix(target);
    const auto now = std::filesystem::file_time_type::clock::now();
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    // A folder that cannot be listed just ends the loop; the cleanup never stops a save.
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::directory_entry& entry = *entries;
        const std::string name = entry.path().filename().string();
        std::error_code ignored;
        // A name that is only the prefix, with no suffix, is left alone, and so are links and
        // folders.
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            !entry.is_regular_file(ignored) || entry.is_symlink(ignored)) {
            continue;
        }
        const auto modified = entry.last_write_time(ignored);
        // A file whose time cannot be read, or lies in the future and so gives a negative age, is
        // kept.
        if (!ignored && now - modified > stale_after) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

}  // namespace

std::string temporary_prefix(const std::filesystem::path& target) {
    return target.filename().string() + ".tmp-";
}

WriteResult replace_file(const std::filesystem::path& target, std::string_view contents) {
    if (target.empty() || !target.has_filename()) {
        return WriteResult::failed(ENOENT, target);
    }
    std::filesystem::path file;
    if (WriteResult resolved = resolve_links(target, file); !resolved.ok()) {
        return resolved;
    }
    remove_stale_temporaries(file);
    if (WriteResult written = write_and_rename(file, contents); !written.ok()) {
        return written;
    }
    return sync_folder(file.parent_path());
}

}  // namespace numora
