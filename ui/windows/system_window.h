// SPDX-License-Identifier: MIT
#pragma once

#include "storage/preferences.h"
#include "ui/logic/system_window_host.h"
#include "ui/toolkit/template_dialog.h"

namespace numora {

// A window of the systems of equations: a TemplateDialog that is the SystemWindowHost its
// behaviour talks to, over the program's preferences.
class SystemWindow : public TemplateDialog, protected SystemWindowHost {
    Q_OBJECT

  public:
    SystemWindow(const DialogTemplate& layout, QWidget* owner, Preferences& preferences)
        : TemplateDialog(layout, owner), preferences_(preferences) {}

  protected:
    // SystemWindowHost
    [[nodiscard]] WindowId window_id() const override;
    void close_window(int code) override { done(code); }
    void open_help_topic(int topic) override;
    void open_answer_format() override;
    void show_debug_view(const char* text) override;
    void open_linear_input(int n) override;
    void open_nonlinear_input(int n) override;

    Preferences& preferences_;
};

}  // namespace numora
