// SPDX-License-Identifier: MIT
#include "platform/message_boxes.h"

#include <cstdlib>
#include <cstring>

namespace numora {
namespace {

// Copies at most max_length characters of text into a buffer of max_length + 1.
void copy_cut(char* out, const char* text, std::size_t max_length) {
    std::size_t length = std::strlen(text);
    if (length > max_length) {
        length = max_length;
    }
    std::memcpy(out, text, length);
    out[length] = '\0';
}

}  // namespace

void show_error_box(WindowId owner, const char* message, const char* caption) {
    char message_text[300];
    char caption_text[96];
    copy_cut(message_text, message, 299);
    copy_cut(caption_text, caption, 95);
    platform().beep();
    platform().show_message_box(owner, message_text, caption_text);
}

void show_fatal_error(WindowId owner, const char* message) {
    static constexpr char suffix[] = "  This program will now terminate!";
    char text[266 + sizeof suffix];
    copy_cut(text, message, 265);
    std::strcat(text, suffix);
    platform().beep();
    platform().show_message_box(owner, text, "Fatal Error!");
    platform().exit_process(1);
    // Callers rely on never getting here, whatever the installed platform does.
    std::_Exit(1);
}

}  // namespace numora
