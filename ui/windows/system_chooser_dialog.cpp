#include "ui/windows/system_chooser_dialog.h"

#include "ui/layouts/system_chooser_dialog.h"

namespace numora {

SystemChooserDialog::SystemChooserDialog(QWidget* owner)
    : SystemWindow(system_chooser_layout, owner), controller_(*this, *this) {
    controller_.Init();
}

}  // namespace numora
