// SPDX-License-Identifier: MIT
#include "ui/toolkit/program_icon.h"

namespace numora {

// Gathers the sizes of one picture from the program's resources into a single icon, from which Qt
// picks the fitting one.
QIcon program_icon() {
    QIcon icon;
    for (const char* file : {":/icons/numora-16.png", ":/icons/numora-32.png",
                             ":/icons/numora-48.png", ":/icons/numora-64.png"}) {
        icon.addFile(QString::fromLatin1(file));
    }
    return icon;
}

}  // namespace numora
