// SPDX-License-Identifier: MIT
#pragma once

namespace numora {

// The program's help: one viewer window, opened by topic number (100 functions, 200 handy
// formulas and information, 300 systems of equations, 301 linear systems, 302 nonlinear
// systems, 400 the plot window) or on its contents page with the search field ready. QuitHelp
// closes the viewer; the main window calls it when it is destroyed.
void OpenHelpTopic(int topic);
void OpenHelpContents();
void QuitHelp();

}  // namespace numora
