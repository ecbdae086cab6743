// SPDX-License-Identifier: MIT
#include "cli/eval_history.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <deque>

#include "cli/input_lines.h"
#include "engine/answer_evaluation.h"
#include "storage/file_descriptor.h"
#include "storage/input_file.h"

namespace numora::cli {
namespace {

// Keeps the typed lines in a text file between runs. The path comes from the environment, loading
// reads the file through InputLines and keeps the newest entries, and appending adds one line per
// call. Appending does not trim, so the file is shortened only on loading. A failed append reports
// an error number with the path concerned, while a failed open on loading just gives an empty
// list.
std::filesystem::path absolute_from_environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || value[0] != '/') {
        return {};
    }
    return value;
}

// Creates the folders of path that are missing, each readable by its owner only.
int create_folders(const std::filesystem::path& folder) {
    // Ends the recursion: there is nothing to create above the root or a relative path's first
    // folder.
    if (folder.empty() || folder == folder.root_path()) {
        return 0;
    }
    // EEXIST counts as success, also when another run has just made the folder.
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) {
        return 0;
    }
    if (errno != ENOENT) {
        return errno;
    }
    // ENOENT means a parent is missing, so the parents are made first and this folder is tried
    // again. With /a present and /a/b/c wanted, c fails, b is made, then c succeeds.
    if (const int error = create_folders(folder.parent_path()); error != 0) {
        return error;
    }
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

}  // namespace

std::filesystem::path eval_history_path() {
    std::filesystem::path state = absolute_from_environment("XDG_STATE_HOME");
    if (state.empty()) {
        const std::filesystem::path home = absolute_from_environment("HOME");
        if (home.empty()) {
            return {};
        }
        state = home / ".local" / "state";
    }
    return state / "numora" / "eval_history";
}

std::vector<std::string> load_eval_history(const std::filesystem::path& path) {
    InputFile file;
    if (!file.open(path).ok()) {
        return {};
    }
    InputLines lines(file);
    std::deque<std::string> newest;
    std::size_t count = 0;
    std::string_view line;
    while (lines.next(line)) {
        // Counts overlong lines too, since it measures the file and not what is kept.
        ++count;
        // InputLines cuts a long line at max_expression_length + 1 characters, so this test still
        // recognizes it.
        if (line.size() > max_expression_length) {
            continue;
        }
        newest.emplace_back(line);
        // Dropping the oldest at once keeps memory bounded however long the file is.
        if (newest.size() > eval_history_lines) {
            newest.pop_front();
        }
    }
    std::vector<std::string> kept(newest.begin(), newest.end());
    // With a limit of 500, a file of 1000 lines stays as it is and one of 1001 is rewritten, so
    // most loads write nothing.
    if (count > 2 * eval_history_lines) {
        std::string contents;
        for (const std::string& entry : kept) {
            contents.append(entry).append(1, '\n');
        }
        (void)replace_file(path, contents);
    }
    return kept;
}

WriteResult append_eval_history(const std::filesystem::path& path, std::string_view line) {
    if (const int error = create_folders(path.parent_path()); error != 0) {
        return {error, path.parent_path()};
    }
    // O_APPEND puts each write at the file's current end, even if another run has added lines
    // since the open.
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600));
    if (!file.is_open()) {
        return {errno, path};
    }
    // One write, so that the lines of two runs never mix within a line.
    std::string text(line);
    text += '\n';
    const ssize_t written = ::write(file.get(), text.data(), text.size());
    if (written < 0) {
        return {errno, path};
    }
    // A short write sets no errno, so EIO stands in for it.
    if (static_cast<std::size_t>(written) != text.size()) {
        return {EIO, path};
    }
    // Closed explicitly because close may be the first call to report a failed write.
    if (const int error = file.close(); error != 0) {
        return {error, path};
    }
    return {};
}

}  // namespace numora::cli
