// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "ui/toolkit/template_dialog.h"

namespace numora {

// The progress-and-cancel window: a bar, a percentage and Cancel. Cancel, Enter, Esc and the
// close box only raise the cancel flag; the computation closes the window.
class ProgressDialog final : public TemplateDialog {
    Q_OBJECT

  public:
    explicit ProgressDialog(std::int32_t caption_id);

    // Moves the bar (kept within 0 to 100) and shows the percentage.
    void set_position(int position);
    // True once for each press of Cancel since the last call.
    [[nodiscard]] bool take_cancel();

  protected:
    void on_command(int id) override;
    // Its Cancel is what the computation that opened it asks about.
    [[nodiscard]] bool takes_events_during_computation() const override { return true; }

  private:
    bool cancel_ = false;
};

}  // namespace numora
