// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace numora::cli {

struct LineEditorState;  // what the implementation keeps

// The lines typed at a terminal for an interactive eval, after the prompt "numora> ". Built
// with libedit it edits the line (the usual emacs keys, or what ~/.editrc chooses), recalls the
// history with Up and Down, keeps it across runs (eval_history.h) and completes names with Tab
// (name_completion.h); without libedit it reads plain lines, edited only as the terminal does.
class LineEditor {
  public:
    LineEditor();
    ~LineEditor();
    LineEditor(const LineEditor&) = delete;
    LineEditor& operator=(const LineEditor&) = delete;

    enum class Read {
        line,     // a line, without its end
        dropped,  // Ctrl-C while it was typed: the prompt comes again
        ended,    // Ctrl-D on an empty line, or the end of the input
    };
    // Prompts and reads the next line. Interrupts must be caught (catch_interrupts).
    [[nodiscard]] Read read(std::string& line);

    // Keeps an entered line in the history, unless it repeats the last one or is blank.
    void remember(std::string_view line);

  private:
    std::unique_ptr<LineEditorState> state_;
};

}  // namespace numora::cli
