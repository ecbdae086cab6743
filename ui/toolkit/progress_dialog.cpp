// SPDX-License-Identifier: MIT
#include "ui/toolkit/progress_dialog.h"

#include <QProgressBar>
#include <algorithm>

#include "platform/progress_window.h"
#include "resources/string_table.h"
#include "ui/layouts/progress_dialog.h"

namespace numora {

// Shows how far a computation has come and remembers a wish to stop it. The computation pushes its
// position in with set_position and polls take_cancel. The override of on_command leaves out the
// base version, which would close the dialog.
ProgressDialog::ProgressDialog(std::int32_t caption_id) : TemplateDialog(progress_layout) {
    setWindowTitle(QString::fromUtf8(string_resource(caption_id)));
    set_accessible_name(progress_bar_control, windowTitle());
}

void ProgressDialog::set_position(int position) {
    if (auto* bar = qobject_cast<QProgressBar*>(control(progress_bar_control))) {
        // Only the bar is clamped; the percentage is formatted from the position as given.
        bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
    }
    char percentage[16];
    format_progress_percentage(position, percentage);
    // Only a changed text is redrawn, so the figure does not flicker.
    if (text(progress_percentage) != percentage) {
        set_text(progress_percentage, percentage);
    }
}

bool ProgressDialog::take_cancel() {
    // Reading clears the flag; several presses between two calls give a single true.
    return std::exchange(cancel_, false);
}

void ProgressDialog::on_command(int id) {
    if (id == cancel_command) {
        cancel_ = true;
    }
}

}  // namespace numora
