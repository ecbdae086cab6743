#include "ui/logic/settings_failures.h"

#include "platform/message_boxes.h"
#include "ui/layouts/window_texts.h"

namespace numora {
namespace {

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
        case SettingsFailure::user_preferences_not_stored:
            return {damage_error, nullptr};
        case SettingsFailure::none:
            break;
    }
    return {nullptr, nullptr};
}

}  // namespace

void ShowSettingsFailure(SettingsFailure failure) {
    const FailureBoxes boxes = boxes_of(failure);
    if (boxes.error_box != nullptr) {
        show_error_box(no_window, boxes.error_box, error_caption);
    }
    if (boxes.fatal_box != nullptr) {
        show_fatal_error(no_window, boxes.fatal_box);
    }
}

}  // namespace numora
