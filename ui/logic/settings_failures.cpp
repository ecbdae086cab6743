// SPDX-License-Identifier: MIT
#include "ui/logic/settings_failures.h"

#include <string>

#include "platform/message_boxes.h"
#include "ui/layouts/window_texts.h"

namespace numora {
namespace {

// Turns a settings failure into the boxes the user sees. Preferences that could not be stored get
// a single error box; the other failures are looked up in a table that gives a fatal box and, for
// some, an error box shown before it. For the per-user key, the error text is extended with the
// file and the cause. Without a failure nothing is shown.
constexpr char installation_missing[] =
    "Error: Installation not found in Registry.  Uninstall and then install the program again.";
constexpr char data_missing[] =
    "Error: Registry data missing.  Uninstall and then install the program again.";
constexpr char path_incorrect[] =
    "Error: Installed path in Registry is incorrect.  Uninstall and then install the program "
    "again.";
constexpr char access_error[] = "Registry Access Error!";
constexpr char damage_error[] = "Registry Dammage Error";
constexpr char damage_reinstall_error[] =
    "Registry Dammage Error, need to delete and reinstall Numora program.";
constexpr char fatal_error[] = "Fatal Error!";

// The error box before the fatal one, when there is one, and the fatal box's own message.
struct FailureBoxes {
    // Null when the fatal box comes alone; both pointers are null when there is nothing to show.
    const char* error_box;
    const char* fatal_box;
};

FailureBoxes boxes_of(SettingsFailure failure) {
    switch (failure) {
        case SettingsFailure::installation_missing:
            return {nullptr, installation_missing};
        case SettingsFailure::data_missing:
            return {nullptr, data_missing};
        case SettingsFailure::path_incorrect:
            return {nullptr, path_incorrect};
        case SettingsFailure::user_key_access:
            return {access_error, fatal_error};
        case SettingsFailure::user_key_damaged:
            return {damage_error, fatal_error};
        case SettingsFailure::machine_preferences_damaged:
            return {damage_reinstall_error, fatal_error};
        // ShowSettingsFailure deals with this failure before it asks for boxes, so here it yields
        // none, just like success.
        case SettingsFailure::user_preferences_not_stored:
        case SettingsFailure::none:
            break;
    }
    return {nullptr, nullptr};
}

// The per-user key's boxes say which file, so that a person can mend it.
std::string with_file(const char* message, const SettingsOutcome& outcome) {
    const WriteResult& cause = outcome.cause;
    if (cause.path.empty()) {
        return message;
    }
    const std::string text = std::string(message) + "\n\n" + cause.path.string();
    // A file error gives the message, an empty line, then the path, a colon and the reason. When
    // cause is ok, the file itself caused no error, so a damaged key is explained by its content
    // instead.
    if (!cause.ok()) {
        return text + ": " + cause.reason() + ".";
    }
    return outcome.failure == SettingsFailure::user_key_damaged
               ? text + ": \"Pref\" is missing or is not a string."
               : text + ".";
}

}  // namespace

void ShowSettingsFailure(const SettingsOutcome& outcome) {
    if (outcome.failure == SettingsFailure::user_preferences_not_stored) {
        show_error_box(no_window, preferences_not_saved_text(outcome).c_str(), error_caption);
        return;
    }
    const FailureBoxes boxes = boxes_of(outcome.failure);
    if (boxes.error_box != nullptr) {
        // machine_preferences_damaged has an error box too, but its text goes out unchanged,
        // without a path.
        const bool names_user_key = outcome.failure == SettingsFailure::user_key_access ||
                                    outcome.failure == SettingsFailure::user_key_damaged;
        const std::string text =
            names_user_key ? with_file(boxes.error_box, outcome) : boxes.error_box;
        show_error_box(no_window, text.c_str(), error_caption);
    }
    if (boxes.fatal_box != nullptr) {
        show_fatal_error(no_window, boxes.fatal_box);
    }
}

std::string preferences_not_saved_text(const SettingsOutcome& outcome) {
    const std::string text = "The preferences cannot be saved in " + outcome.cause.path.string();
    // The full stop is added here in both cases, after the path or after the reason.
    return outcome.cause.ok() ? text + "." : text + ": " + outcome.cause.reason() + ".";
}

}  // namespace numora
