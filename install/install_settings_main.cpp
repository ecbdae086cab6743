// SPDX-License-Identifier: MIT
// numora-install-settings PROGRAM [STAGING]: the installer's step that writes the machine-wide
// settings key for the numora program at its final path PROGRAM; STAGING is the DESTDIR of a
// staged installation. Prints what it wrote in the manner of cmake --install.
#include <cstdio>

#include "install/machine_settings_install.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fputs("usage: numora-install-settings PROGRAM [STAGING]\n", stderr);
        return 2;
    }
    const numora::MachineSettingsInstall done =
        numora::install_machine_settings(argv[1], argc == 3 ? argv[2] : "");
    if (!done.failure.empty()) {
        std::fprintf(stderr, "numora-install-settings: %s\n", done.failure.c_str());
        return 1;
    }
    std::printf("-- %s: %s\n", done.written ? "Installing" : "Up-to-date", done.key_file.c_str());
    return 0;
}
