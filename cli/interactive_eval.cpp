// SPDX-License-Identifier: MIT
#include "cli/interactive_eval.h"

#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/eval_answer_output.h"
#include "cli/line_editor.h"
#include "cli/standard_output.h"
#include "cli/terminal_interrupt.h"

namespace numora::cli {

int run_interactive_eval(bool json, Preferences& preferences) {
    catch_interrupts();
    LineEditor editor;
    bool all_succeeded = true;
    std::string line;
    for (;;) {
        const LineEditor::Read got = editor.read(line);
        if (got == LineEditor::Read::ended) {
            break;
        }
        if (got == LineEditor::Read::dropped) {
            continue;
        }
        editor.remember(line);
        // Only a Ctrl-C that comes while the line is computed is meant for it. One that comes
        // while nothing can be cancelled (slope, rootc, plain arithmetic) is let go.
        (void)take_interrupt();
        all_succeeded &= evaluate_and_print(line, json, preferences);
        (void)take_interrupt();
    }
    std::putchar('\n');  // the shell's prompt on a line of its own after Ctrl-D
    flush_standard_output();
    return all_succeeded ? exit_ok : exit_failure;
}

}  // namespace numora::cli
