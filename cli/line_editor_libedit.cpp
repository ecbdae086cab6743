// SPDX-License-Identifier: MIT
// The line editor over libedit.
#include <histedit.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "cli/eval_history.h"
#include "cli/line_editor.h"
#include "cli/name_completion.h"
#include "cli/terminal_interrupt.h"
#include "engine/answer_evaluation.h"

namespace numora::cli {

struct LineEditorState {
    EditLine* editor = nullptr;
    History* history = nullptr;
    std::filesystem::path history_path;
    std::string last;             // the last line remembered
    bool dropped = false;         // Ctrl-C came while the line was typed
    bool history_failed = false;  // told once, then kept in memory only
};

namespace {

// An interrupt reaches the editor as this key, which is bound to drop the line.
constexpr wchar_t drop_key = 3;

volatile std::sig_atomic_t window_resized = 0;

void note_window_resized(int) {
    window_resized = 1;
}

LineEditorState& state_of(EditLine* editor) {
    void* data = nullptr;
    el_get(editor, EL_CLIENTDATA, &data);
    return *static_cast<LineEditorState*>(data);
}

char* prompt(EditLine*) {
    static char text[] = "numora> ";
    return text;
}

// libedit's read of one key, made to hand over an interrupt as the drop key, whether it broke
// off the read or came just before it, and to redraw for a new window size. Bytes are keys:
// the language is ASCII.
int read_key(EditLine* editor, wchar_t* key) {
    for (;;) {
        if (take_interrupt()) {
            *key = drop_key;
            return 1;
        }
        unsigned char byte = 0;
        const ssize_t count = ::read(STDIN_FILENO, &byte, 1);
        if (count == 1) {
            *key = byte;
            return 1;
        }
        if (count == 0) {
            return 0;
        }
        if (errno != EINTR) {
            return -1;
        }
        if (window_resized != 0) {
            window_resized = 0;
            el_resize(editor);
            el_set(editor, EL_REFRESH);
        }
    }
}

// As a shell does: ^C where the cursor stands, and the next prompt on a line of its own.
unsigned char drop_line(EditLine* editor, int) {
    state_of(editor).dropped = true;
    std::fputs("^C\n", stdout);
    std::fflush(stdout);
    return CC_NEWLINE;
}

unsigned char complete(EditLine* editor, int) {
    const LineInfo* info = el_line(editor);
    const Completion completion = complete_name(
        std::string_view(info->buffer, static_cast<std::size_t>(info->cursor - info->buffer)));
    if (!completion.insert.empty()) {
        return el_insertstr(editor, completion.insert.c_str()) == 0 ? CC_REFRESH : CC_ERROR;
    }
    if (completion.choices.empty()) {
        return CC_ERROR;
    }
    std::fputc('\n', stdout);
    for (const std::string& choice : completion.choices) {
        std::fprintf(stdout, "%s%s", &choice == &completion.choices.front() ? "" : "  ",
                     choice.c_str());
    }
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return CC_REDISPLAY;
}

bool is_blank(std::string_view line) {
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

}  // namespace

LineEditor::LineEditor() : state_(std::make_unique<LineEditorState>()) {
    LineEditorState& state = *state_;
    HistEvent event;
    state.history = history_init();
    history(state.history, &event, H_SETSIZE, static_cast<int>(eval_history_lines));
    state.history_path = eval_history_path();
    if (!state.history_path.empty()) {
        for (const std::string& line : load_eval_history(state.history_path)) {
            history(state.history, &event, H_ENTER, line.c_str());
            state.last = line;
        }
    }

    EditLine* editor = el_init("numora-cli", stdin, stdout, stderr);
    state.editor = editor;
    el_set(editor, EL_CLIENTDATA, &state);
    el_set(editor, EL_EDITOR, "emacs");
    el_set(editor, EL_PROMPT, prompt);
    el_set(editor, EL_HIST, history, state.history);
    el_set(editor, EL_GETCFN, read_key);
    // The wide form keeps the names as given; the narrow one copies them and never frees them.
    el_wset(editor, EL_ADDFN, L"numora-complete", L"Complete the name before the cursor", complete);
    el_set(editor, EL_BIND, "^I", "numora-complete", nullptr);
    el_wset(editor, EL_ADDFN, L"numora-drop-line", L"Drop the line being typed", drop_line);
    el_set(editor, EL_BIND, "^C", "numora-drop-line", nullptr);
    el_source(editor, nullptr);  // ~/.editrc, for vi keys or other bindings

    struct sigaction action = {};
    action.sa_handler = note_window_resized;
    sigemptyset(&action.sa_mask);
    sigaction(SIGWINCH, &action, nullptr);
}

LineEditor::~LineEditor() {
    el_end(state_->editor);
    history_end(state_->history);
}

LineEditor::Read LineEditor::read(std::string& line) {
    LineEditorState& state = *state_;
    state.dropped = false;
    int count = 0;
    const char* text = el_gets(state.editor, &count);
    if (state.dropped) {
        return Read::dropped;
    }
    if (text == nullptr || count <= 0) {
        return Read::ended;
    }
    line.assign(text, static_cast<std::size_t>(count));
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    return Read::line;
}

void LineEditor::remember(std::string_view line) {
    LineEditorState& state = *state_;
    if (is_blank(line) || line == state.last) {
        return;
    }
    state.last = line;
    HistEvent event;
    history(state.history, &event, H_ENTER, state.last.c_str());
    if (state.history_path.empty() || state.history_failed || line.size() > max_expression_length) {
        return;
    }
    const WriteResult written = append_eval_history(state.history_path, line);
    if (!written.ok()) {
        state.history_failed = true;
        std::fprintf(stderr, "numora-cli eval: cannot keep the history in '%s': %s\n",
                     written.path.c_str(), written.reason().c_str());
    }
}

}  // namespace numora::cli
