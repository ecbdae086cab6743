// SPDX-License-Identifier: MIT
#include "cli/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "cli/commands.h"

namespace numora::cli {
namespace {

// Remembers why standard output first failed, zero meaning no known reason, so that a loss during
// an early flush can still be explained when the stream is closed at the end.
int first_write_error = 0;

void note_write_error() {
    if (first_write_error == 0) {
        first_write_error = errno;
    }
}

}  // namespace

void flush_standard_output() {
    errno = 0;
    if (std::fflush(stdout) != 0) {
        note_write_error();
    }
}

int finish_standard_output(int status) {
    errno = 0;
    // Must be asked before fclose ends the stream: an earlier write may have failed although the
    // close succeeds.
    const bool failed_before = std::ferror(stdout) != 0;
    if (std::fclose(stdout) != 0) {
        note_write_error();
    } else if (!failed_before) {
        return status;
    }
    if (first_write_error != 0) {
        std::fprintf(stderr, "numora-cli: write error: %s\n", std::strerror(first_write_error));
    } else {
        std::fputs("numora-cli: write error\n", stderr);
    }
    // A command that had already failed keeps its own status.
    return status == exit_ok ? exit_failure : status;
}

}  // namespace numora::cli
