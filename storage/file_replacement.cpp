/*
 * Replaces a file's contents as a whole, so that readers see either the old file or the new one.
 * replace_file clears old leftovers, writes a new temporary beside the target, flushes and closes
 * it, then renames it over the target and flushes the folder. The helpers return 0 or an errno,
 * and the first error ends the sequence.
 */
#include "storage/file_replacement.h"

#include <fcntl.h>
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

// Temporaries younger than this are left alone, as their save may still be running.
constexpr auto stale_after = std::chrono::minutes(1);
constexpr int name_attempts = 100;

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
        // The temporary sits in the target's own folder because a rename cannot cross file
        // systems.
        temporary = target.parent_path() / (prefix + unique_suffix());
        file = FileDescriptor(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
        if (file.is_open()) {
            return {};
        }
        // A name already taken or an interrupted open gets another attempt with a new suffix.
        // Other errors would come back with any name, so they are returned at once, under the
        // target's path.
        if (errno != EEXIST && errno != EINTR) {
            return {errno, target};
        }
    }
    return {EEXIST, target};
}

int write_all(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        // write may take only part of the bytes; the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int sync_descriptor(int descriptor) {
    return ::fsync(descriptor) == 0 ? 0 : errno;
}

// A file system that cannot flush a folder (EINVAL) keeps its renames without being asked.
int sync_folder(const std::filesystem::path& folder) {
    // A target without a folder part lies in the working directory, so that is the folder to
    // flush.
    const FileDescriptor directory(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.is_open()) {
        return errno;
    }
    const int error = sync_descriptor(directory.get());
    return error == EINVAL ? 0 : error;
}

int rename_file(const std::filesystem::path& from, const std::filesystem::path& to) {
    return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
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

std::string WriteResult::reason() const {
    return ok() ? std::string() : std::generic_category().message(error_number);
}

std::string temporary_prefix(const std::filesystem::path& target) {
    return target.filename().string() + ".tmp-";
}

WriteResult replace_file(const std::filesystem::path& target, std::string_view contents) {
    if (target.empty() || !target.has_filename()) {
        return {ENOENT, target};
    }
    remove_stale_temporaries(target);
    FileDescriptor file;
    std::filesystem::path temporary;
    if (const WriteResult created = create_temporary(target, file, temporary); !created.ok()) {
        return created;
    }
    int error = write_all(file.get(), contents);
    if (error == 0) {
        // The data must reach the disk before the rename; otherwise a crash could leave the
        // target's name on an incomplete file.
        error = sync_descriptor(file.get());
    }
    // The close runs even after an error, but its own error counts only when there was none
    // before, so the first cause is what gets reported.
    if (const int closed = file.close(); error == 0) {
        error = closed;
    }
    if (error == 0) {
        error = rename_file(temporary, target);
    }
    // Up to and including a failed rename the target is untouched, and only the temporary has to
    // go.
    if (error != 0) {
        ::unlink(temporary.c_str());
        return {error, target};
    }
    // Flushing the folder makes the rename itself last through a crash. By this point the target
    // already has the new contents, so a failure here names the folder, not the file.
    if (const int synced = sync_folder(target.parent_path()); synced != 0) {
        return {synced, target.parent_path()};
    }
    return {};
}

}  // namespace numora
