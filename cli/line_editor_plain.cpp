// SPDX-License-Identifier: MIT
// The line editor where numora-cli is built without libedit: plain lines, as the terminal
// edits them, and no history.
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "cli/line_editor.h"
#include "cli/standard_output.h"
#include "cli/terminal_interrupt.h"

namespace numora::cli {

struct LineEditorState {};

LineEditor::LineEditor() : state_(std::make_unique<LineEditorState>()) {}

LineEditor::~LineEditor() = default;

LineEditor::Read LineEditor::read(std::string& line) {
    std::fputs("numora> ", stdout);
    flush_standard_output();
    line.clear();
    for (;;) {
        if (take_interrupt()) {
            // The terminal has thrown the typed text away and shown ^C.
            std::putchar('\n');
            return Read::dropped;
        }
        char byte = 0;
        const ssize_t count = ::read(STDIN_FILENO, &byte, 1);
        if (count == 1 && byte == '\n') {
            return Read::line;
        }
        if (count == 1) {
            line += byte;
        } else if (count == 0 || errno != EINTR) {
            // Ctrl-D after some text hands that text over as the line.
            return count == 0 && !line.empty() ? Read::line : Read::ended;
        }
    }
}

void LineEditor::remember(std::string_view) {}

}  // namespace numora::cli
