// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>
#include <functional>

namespace numora::testing {

// Opens every window of the program in turn, each with contents as in use, and hands it to
// `check` while it is shown, with a name that says which window it is: the main window and
// the base converter in both layouts, the answer format, both Debug views, the confirmations,
// About, the progress window, the system chooser, the linear input for 2 to 6 unknowns, the
// results of 6 unknowns real and complex, the nonlinear window for 2 to 6, the plot window and the help.
// Needs an installed platform; makes its own installation.
void for_every_window(const std::function<void(QWidget& window, const QString& name)>& check);

}  // namespace numora::testing
