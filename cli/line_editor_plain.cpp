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
        char byte = 0;
        const ssize_t count = ::read(STDIN_FILENO, &byte, 1);
        if (count == 1) {
            if (byte == '\n') {
                return Read::line;
            }
            line += byte;
            continue;
        }
        if (count < 0 && errno == EINTR) {
            if (take_interrupt()) {
                // The terminal has thrown the typed text away and shown ^C.
                std::putchar('\n');
                return Read::dropped;
            }
            continue;
        }
        if (count < 0 || line.empty()) {
            return Read::ended;
        }
        return Read::line;  // Ctrl-D after some text: that text is the line
    }
}

void LineEditor::remember(std::string_view) {}

}  // namespace numora::cli
